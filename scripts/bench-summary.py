#!/usr/bin/env python3
"""Reads one benchmark program's output and prints one line per measurement and size: our time, the
baseline's time measured in the same run (what the benchmark sets it beside: straight GDI, a raw copy, the
plain exchange sort...), and their ratio; "-" where a benchmark has no baseline.
  scripts/bench-summary.py <benchmark> < output"""
import re
import sys

NUMBER = r'\s*([0-9.]+)'

# Per benchmark: (pattern of an output line, label of the measurement from the match, our time, the
# baseline's time or None, the unit of both: 's', 'ms' or 'us'). Times are group numbers of the pattern.
FORMS = {
    'ScreenListBench': [
        (r'\s*(\d+) screens: screen list refresh ' + NUMBER + ' ms, again ' + NUMBER + ' ms \| plain list ' + NUMBER,
         lambda m: 'screen list refresh, %s screens' % m.group(1), 2, 4, 'ms'),
        (r'\s*(\d+) screens: screen list refresh ' + NUMBER + ' ms, again ' + NUMBER + ' ms \| plain list ' + NUMBER,
         lambda m: 'screen list refresh again, %s screens' % m.group(1), 3, 4, 'ms'),
    ],
    'ObjectListBench': [
        (r'\s*(\d+) objects: object list rebuild ' + NUMBER + ' ms, again ' + NUMBER + ' ms, cell edit ' + NUMBER +
         r' ms \| plain list ' + NUMBER,
         lambda m: 'object list rebuild, %s objects' % m.group(1), 2, 5, 'ms'),
        (r'\s*(\d+) objects: object list rebuild ' + NUMBER + ' ms, again ' + NUMBER + ' ms, cell edit ' + NUMBER +
         r' ms \| plain list ' + NUMBER,
         lambda m: 'object list rebuild again, %s objects' % m.group(1), 3, 5, 'ms'),
        (r'\s*(\d+) objects: object list rebuild ' + NUMBER + ' ms, again ' + NUMBER + ' ms, cell edit ' + NUMBER +
         r' ms \| plain list ' + NUMBER,
         lambda m: 'object list cell edit, %s objects' % m.group(1), 4, 5, 'ms'),
        (r'\s*(\d+) objects: screen opened with the object list ' + NUMBER + r' ms \| plain list ' + NUMBER,
         lambda m: 'screen opened with the object list, %s objects' % m.group(1), 2, 3, 'ms'),
    ],
    'StartupBench': [
        (r'main program ' + NUMBER + ' ' + NUMBER, lambda m: 'start to the idle main window', 1, 2, 'ms'),
        (r'main program exit ' + NUMBER + ' ' + NUMBER, lambda m: 'close the main window to the end', 1, 2, 'ms'),
    ],
    'MonitorRefreshBench': [
        (r'\s*(\d+) addresses: monitor ' + NUMBER + r' ms \| plain list ' + NUMBER,
         lambda m: 'register monitor, 1,000 reports, %s addresses' % m.group(1), 2, 3, 'ms'),
        (r'word block of 32: monitor ' + NUMBER + r' ms \| plain list ' + NUMBER,
         lambda m: 'word-block monitor, 1,000 reports, 32 rows', 1, 2, 'ms'),
    ],
    'CIniFileBench': [
        (r'(\S.*?)\s+(\d+) keys\s+(\d+) sections\s+write ' + NUMBER + r' ms\s+read ' + NUMBER,
         lambda m: '%s write, %s keys' % (m.group(1), m.group(2)), 4, None, 'ms'),
        (r'(\S.*?)\s+(\d+) keys\s+(\d+) sections\s+write ' + NUMBER + r' ms\s+read ' + NUMBER,
         lambda m: '%s read, %s keys' % (m.group(1), m.group(2)), 5, None, 'ms'),
    ],
    'ListGridBench': [
        (r'\s*(\d+) rows: grid sort text ' + NUMBER + ', integer ' + NUMBER + ', time ' + NUMBER + '; repaint ' + NUMBER +
         r' \| plain list sort text ' + NUMBER + '; repaint ' + NUMBER,
         lambda m: 'sort by text, %s rows' % m.group(1), 2, 6, 'ms'),
        (r'\s*(\d+) rows: grid sort text ' + NUMBER + ', integer ' + NUMBER + ', time ' + NUMBER + '; repaint ' + NUMBER +
         r' \| plain list sort text ' + NUMBER + '; repaint ' + NUMBER,
         lambda m: 'sort by integer, %s rows' % m.group(1), 3, 6, 'ms'),
        (r'\s*(\d+) rows: grid sort text ' + NUMBER + ', integer ' + NUMBER + ', time ' + NUMBER + '; repaint ' + NUMBER +
         r' \| plain list sort text ' + NUMBER + '; repaint ' + NUMBER,
         lambda m: 'sort by time, %s rows' % m.group(1), 4, 6, 'ms'),
        (r'\s*(\d+) rows: grid sort text ' + NUMBER + ', integer ' + NUMBER + ', time ' + NUMBER + '; repaint ' + NUMBER +
         r' \| plain list sort text ' + NUMBER + '; repaint ' + NUMBER,
         lambda m: 'repaint, %s rows' % m.group(1), 5, 7, 'ms'),
        (r'\s*(\d+) rows: .*plain list sort text ' + NUMBER + '; repaint ' + NUMBER +
         r' \| rows with their own item data: grid sort text ' + NUMBER + ', integer ' + NUMBER + ', time ' + NUMBER,
         lambda m: 'sort by text, %s rows with their own item data' % m.group(1), 4, 2, 'ms'),
        (r'\s*(\d+) rows: .*plain list sort text ' + NUMBER + '; repaint ' + NUMBER +
         r' \| rows with their own item data: grid sort text ' + NUMBER + ', integer ' + NUMBER + ', time ' + NUMBER,
         lambda m: 'sort by integer, %s rows with their own item data' % m.group(1), 5, 2, 'ms'),
        (r'\s*(\d+) rows: .*plain list sort text ' + NUMBER + '; repaint ' + NUMBER +
         r' \| rows with their own item data: grid sort text ' + NUMBER + ', integer ' + NUMBER + ', time ' + NUMBER,
         lambda m: 'sort by time, %s rows with their own item data' % m.group(1), 6, 2, 'ms'),
        (r'\s*(\d+) rows: grid sort text ' + NUMBER + ', integer ' + NUMBER + ', time ' + NUMBER +
         r'.*plain list of rows sharing their data, keyed, sorted and given back ' + NUMBER,
         lambda m: 'sort by text, %s rows, beside a plain list keyed for the sort' % m.group(1), 2, 5, 'ms'),
        (r'\s*(\d+) rows: grid sort text ' + NUMBER + ', integer ' + NUMBER + ', time ' + NUMBER +
         r'.*plain list of rows sharing their data, keyed, sorted and given back ' + NUMBER,
         lambda m: 'sort by integer, %s rows, beside a plain list keyed for the sort' % m.group(1), 3, 5, 'ms'),
        (r'\s*(\d+) rows: grid sort text ' + NUMBER + ', integer ' + NUMBER + ', time ' + NUMBER +
         r'.*plain list of rows sharing their data, keyed, sorted and given back ' + NUMBER,
         lambda m: 'sort by time, %s rows, beside a plain list keyed for the sort' % m.group(1), 4, 5, 'ms'),
    ],
    'DeviceManagerBench': [
        (r'\s*(\d+) addresses, station mode (\d): register ' + NUMBER + ' s, format ' + NUMBER +
         ' s, parse and find ' + NUMBER, lambda m: 'register, %s addresses, station %s' % (m.group(1), m.group(2)),
         3, None, 's'),
    ],
    'SlotTableBench': [
        (r'SendToSlot' + NUMBER + r' us, to an empty slot' + NUMBER + r' us, lookup on a worker thread' + NUMBER +
         r' us; SendMessage straight' + NUMBER + r' us, with the table opened for each request' + NUMBER,
         lambda m: 'one SendToSlot (baseline: the table opened for it)', 1, 5, 'us'),
        (r'SendToSlot' + NUMBER + r' us, to an empty slot' + NUMBER + r' us, lookup on a worker thread' + NUMBER +
         r' us; SendMessage straight' + NUMBER,
         lambda m: 'one SendToSlot (baseline: SendMessage straight)', 1, 4, 'us'),
        (r'SendToSlot' + NUMBER + r' us, to an empty slot' + NUMBER + r' us, lookup on a worker thread' + NUMBER,
         lambda m: 'SendToSlot to an empty slot', 2, None, 'us'),
        (r'SendToSlot' + NUMBER + r' us, to an empty slot' + NUMBER + r' us, lookup on a worker thread' + NUMBER,
         lambda m: 'slot lookup on a worker thread', 3, None, 'us'),
    ],
    'TagUseBench': [
        (r'\s*(\d+) listed tags: one use of every tag [0-9.]+ s \(' + NUMBER + r' us a use\); the plain exchange sort '
         + NUMBER, lambda m: 'one tag use, %s tags' % m.group(1), 2, 3, 'us'),
        (r'\s*(\d+) listed tags: one use of every tag [0-9.]+ s \(' + NUMBER + r' us a use\)$',
         lambda m: 'one tag use, %s tags' % m.group(1), 2, None, 'us'),
    ],
    'PartDrawingBench': [
        (r'\s*(\d+) parts (\w+)\s+draw ' + NUMBER + r' ms\s+GDI of the same dots\s+' + NUMBER,
         lambda m: 'draw, %s %s parts' % (m.group(1), m.group(2)), 3, 4, 'ms'),
        (r'\s*(\d+) parts (\w+)\s+drawn again ' + NUMBER + r' ms\s+GDI of the same dots\s+' + NUMBER,
         lambda m: 'draw again (every look kept), %s %s parts' % (m.group(1), m.group(2)), 3, 4, 'ms'),
        (r'\s*(\d+) parts (\w+)\s+layout ' + NUMBER + r' ms\s+draw ' + NUMBER + r' ms .*GDI\s+' + NUMBER,
         lambda m: 'draw, %s %s parts, beside plain boxes' % (m.group(1), m.group(2)), 4, 5, 'ms'),
    ],
    'RepresentationBench': [
        (r'\s*(\d+) designs\s+(.+?)\s+(simple|complex)\s+load ' + NUMBER,
         lambda m: 'load, %s %s designs, %s' % (m.group(1), m.group(3), m.group(2)), 4, None, 'ms'),
    ],
    'UndoRedoBench': [
        (r'\s*(\d+) objects\s+N=\s*(\d+)\s+undo ' + NUMBER + r' ms .*redo ' + NUMBER,
         lambda m: 'undo, %s objects, %s steps' % (m.group(1), m.group(2)), 3, None, 'ms'),
        (r'\s*(\d+) objects\s+N=\s*(\d+)\s+undo ' + NUMBER + r' ms .*redo ' + NUMBER,
         lambda m: 'redo, %s objects, %s steps' % (m.group(1), m.group(2)), 4, None, 'ms'),
        (r'\s*(\d+) objects\s+(\d+) pushes past the depth\s+' + NUMBER,
         lambda m: '%s pushes past the depth, %s objects' % (m.group(2), m.group(1)), 3, None, 'ms'),
    ],
    'ScreenEntitiesBench': [
        (r'\s*(\d+) figures\s+load ' + NUMBER + r' ms\s+draw through slot 1\s+' + NUMBER + r' ms .*straight GDI\s+'
         + NUMBER, lambda m: 'draw, %s figures' % m.group(1), 3, 4, 'ms'),
        (r'\s*(\d+) parts\s+load ' + NUMBER + r' ms .*draw through slot 1\s+' + NUMBER + r' ms .*straight GDI\s+'
         + NUMBER, lambda m: 'draw, %s parts' % m.group(1), 3, 4, 'ms'),
        (r'\s*(\d+) figures\s+copy ' + NUMBER + r' ms .*paste\s+' + NUMBER + r' ms .*align\s+' + NUMBER +
         r' ms .*delete\s+' + NUMBER, lambda m: 'copy, paste, align, delete, %s figures' % m.group(1), (2, 3, 4, 5), None, 'ms'),
    ],
    'ScreenDocumentBench': [
        (r'screens\s+(\d+) x \d+ parts, \d+ figures: save ' + NUMBER + ' s, load ' + NUMBER + ' s, raw copy ' + NUMBER,
         lambda m: 'save, %s screens' % m.group(1), 2, 4, 's'),
        (r'screens\s+(\d+) x \d+ parts, \d+ figures: save ' + NUMBER + ' s, load ' + NUMBER + ' s, raw copy ' + NUMBER
         + ' s, flushed copy ' + NUMBER, lambda m: 'save, %s screens, beside copies flushed once' % m.group(1), 2, 5, 's'),
        (r'screens\s+(\d+) x \d+ parts, \d+ figures: save ' + NUMBER + ' s, load ' + NUMBER + ' s, raw copy ' + NUMBER,
         lambda m: 'load, %s screens' % m.group(1), 3, 4, 's'),
        (r'(screen list|messages)\s+(\d+).*?: save ' + NUMBER + ' ms, load ' + NUMBER + ' ms, raw copy ' + NUMBER,
         lambda m: '%s save and load, %s' % (m.group(1), m.group(2)), (3, 4), 5, 'ms'),
        (r'(screen list|messages)\s+(\d+).*?: save ' + NUMBER + ' ms, load ' + NUMBER + ' ms, raw copy ' + NUMBER +
         ' ms, flushed copy ' + NUMBER,
         lambda m: '%s save, %s, beside copies flushed once' % (m.group(1), m.group(2)), 3, 6, 'ms'),
        (r'(screen list|messages)\s+(\d+).*?: save ' + NUMBER + ' ms, load ' + NUMBER + ' ms, raw copy ' + NUMBER,
         lambda m: '%s load, %s' % (m.group(1), m.group(2)), 4, 5, 'ms'),
        (r'(scripts|groups|pictures)\s+(\d+): save ' + NUMBER + ' s, load ' + NUMBER,
         lambda m: '%s save and load, %s' % (m.group(1), m.group(2)), (3, 4), None, 's'),
        (r'rebuild\s+(\d+) screens, \d+ files: ' + NUMBER + ' s, raw copy ' + NUMBER,
         lambda m: 'rebuild, %s screens' % m.group(1), 2, 3, 's'),
    ],
    'Serialization270Bench': [
        (r'format ([\d.]+) screens\s+(\d+) x \d+ objects: save ' + NUMBER + ' s, load ' + NUMBER + ' s, raw copy '
         + NUMBER, lambda m: 'format %s save, %s screens' % (m.group(1), m.group(2)), 3, 5, 's'),
        (r'format ([\d.]+) screens\s+(\d+) x \d+ objects: save ' + NUMBER + ' s, load ' + NUMBER + ' s, raw copy '
         + NUMBER, lambda m: 'format %s load, %s screens' % (m.group(1), m.group(2)), 4, 5, 's'),
    ],
    'Serialization230Bench': [
        (r'format ([\d.]+) screens\s+(\d+) x \d+ objects: load ' + NUMBER + ' s, raw copy ' + NUMBER,
         lambda m: 'format %s load, %s screens' % (m.group(1), m.group(2)), 3, 4, 's'),
        (r'format ([\d.]+) usage update,\s+(\d+) screens x \d+ objects: ' + NUMBER + ' s, raw copy ' + NUMBER,
         lambda m: 'format %s usage update (1043), %s screens' % (m.group(1), m.group(2)), 3, 4, 's'),
    ],
    'Serialization410Bench': [
        (r'format ([\d.]+) screens\s+(\d+) x \d+ objects: save ' + NUMBER + ' s, load ' + NUMBER + ' s, raw copy '
         + NUMBER, lambda m: 'format %s save, %s screens' % (m.group(1), m.group(2)), 3, 5, 's'),
        (r'format ([\d.]+) screens\s+(\d+) x \d+ objects: save ' + NUMBER + ' s, load ' + NUMBER + ' s, raw copy '
         + NUMBER + ' s, flushed copy ' + NUMBER,
         lambda m: 'format %s save, %s screens, beside copies flushed once' % (m.group(1), m.group(2)), 3, 6, 's'),
        (r'format ([\d.]+) screens\s+(\d+) x \d+ objects: save ' + NUMBER + ' s, load ' + NUMBER + ' s, raw copy '
         + NUMBER, lambda m: 'format %s load, %s screens' % (m.group(1), m.group(2)), 4, 5, 's'),
        (r'project files,\s+(\d+) screens and pictures: save ' + NUMBER + ' s, load ' + NUMBER + ' s, raw copy ' + NUMBER,
         lambda m: 'format 4.10 project files save and load, %s' % m.group(1), (2, 3), 4, 's'),
        (r'project files,\s+(\d+) screens and pictures: save ' + NUMBER + ' s, load ' + NUMBER + ' s, raw copy ' + NUMBER
         + ' s, flushed copy ' + NUMBER,
         lambda m: 'format 4.10 project files save, %s, beside copies flushed once' % m.group(1), 2, 5, 's'),
        (r'project files,\s+(\d+) screens and pictures: save ' + NUMBER + ' s, load ' + NUMBER + ' s, raw copy ' + NUMBER
         + ' s, flushed copy ' + NUMBER + ' s, copy of the files read ' + NUMBER,
         lambda m: 'format 4.10 project files load, %s, beside a copy of the files read' % m.group(1), 3, 6, 's'),
        (r'project tag files,\s+(\d+) tags: load ' + NUMBER + ' ms, raw copy ' + NUMBER,
         lambda m: 'format 4.10 tag files load, %s tags' % m.group(1), 2, 3, 'ms'),
        (r'format ([\d.]+) rebuild,\s+(\d+) screens x \d+ objects: ' + NUMBER + ' s, raw copy ' + NUMBER,
         lambda m: 'format %s cross-reference rebuild, %s screens' % (m.group(1), m.group(2)), 3, 4, 's'),
    ],
    'OlderProjectConversionHost': [
        (r'format ([\d.]+) open of\s+(\d+) screens ' + NUMBER + ' s, raw copy ' + NUMBER,
         lambda m: 'format %s open for conversion, %s screens' % (m.group(1), m.group(2)), 3, 4, 's'),
        (r'format ([\d.]+) conversion of\s+(\d+) screens ' + NUMBER + ' s, raw copy ' + NUMBER,
         lambda m: 'format %s conversion (1038), %s screens' % (m.group(1), m.group(2)), 3, 4, 's'),
        (r'format ([\d.]+) rebuild \(1043\) of\s+(\d+) screens ' + NUMBER + ' s, raw copy ' + NUMBER,
         lambda m: 'format %s rebuild (1043) in the open, %s screens' % (m.group(1), m.group(2)), 3, 4, 's'),
    ],
    'ScreenViewBench': [
        (r'\s*(\d+) objects\s+paint zoom 1 ' + NUMBER + r' ms\s+zoom 2 ' + NUMBER + r' ms\s+straight GDI ' + NUMBER,
         lambda m: 'paint at zoom 1, %s objects' % m.group(1), 2, 4, 'ms'),
        (r'\s*(\d+) objects\s+paint zoom 1 ' + NUMBER + r' ms\s+zoom 2 ' + NUMBER + r' ms\s+straight GDI ' + NUMBER,
         lambda m: 'paint at zoom 2, %s objects' % m.group(1), 3, 4, 'ms'),
        (r'\s*(\d+) objects .*flag 0 ' + NUMBER + r' ms\s+page step ' + NUMBER,
         lambda m: 'paint with the redraw flag 0, %s objects' % m.group(1), 2, None, 'ms'),
        (r'\s*(\d+) objects .*flag 0 ' + NUMBER + r' ms\s+page step ' + NUMBER,
         lambda m: 'page step, %s objects' % m.group(1), 3, None, 'ms'),
        (r'\s*(\d+) objects .*first paint after the open ' + NUMBER + r' ms, after the zoom ' + NUMBER,
         lambda m: 'first paint after the open, %s objects' % m.group(1), 2, None, 'ms'),
        (r'\s*(\d+) objects .*first paint after the open ' + NUMBER + r' ms, after the zoom ' + NUMBER,
         lambda m: 'first paint after the zoom change, %s objects' % m.group(1), 3, None, 'ms'),
        (r'(\d+) open screens of 500 objects: ' + NUMBER + ' ms a switch',
         lambda m: 'switch between %s open screens' % m.group(1), 2, None, 'ms'),
        # the editing: the view's gestures beside the libraries' own requests
        (r'edit\s+(\d+) objects.*rubber band ' + NUMBER + r' ms\s+library ' + NUMBER,
         lambda m: 'rubber band, %s objects' % m.group(1), 2, 3, 'ms'),
        (r'edit\s+(\d+) objects.*rubber band ' + NUMBER + r' ms.*plain window.s band ' + NUMBER,
         lambda m: 'rubber band, %s objects, beside a plain window\'s band' % m.group(1), 2, 3, 'ms'),
        (r'edit\s+(\d+) objects.*drag of \d+ moves ' + NUMBER + r' ms\s+library ' + NUMBER,
         lambda m: 'drag of 100 moves, %s objects' % m.group(1), 2, 3, 'ms'),
        (r'edit\s+(\d+) objects.*undo ' + NUMBER + r' ms\s+manager ' + NUMBER,
         lambda m: 'undo of the move, %s objects' % m.group(1), 2, 3, 'ms'),
        (r'edit\s+(\d+) objects.*redo ' + NUMBER + r' ms\s+manager ' + NUMBER,
         lambda m: 'redo of the move, %s objects' % m.group(1), 2, 3, 'ms'),
    ],
    'TextTableBench': [
        (r'format (\d+), objects\s+(\d+): export ' + NUMBER + ' s, import ' + NUMBER + ' s, raw copy ' + NUMBER +
         r'(?:.*screen objects (\w+))?',
         lambda m: 'format %s export and import, %s objects%s' %
                   (m.group(1), m.group(2), ', installed screen objects' if m.group(6) == 'library' else ''),
         (3, 4), 5, 's'),
    ],
    'SideFileBench': [
        (r'(\S.*?)\s+(\d+) addresses: write ' + NUMBER + ' s, read ' + NUMBER,
         lambda m: '%s write and read, %s addresses' % (m.group(1), m.group(2)), (3, 4), None, 's'),
    ],
    'PictureCodecBench': [
        (r'\s*(\d+) MB: raw copy ' + NUMBER + r' s, pack ' + NUMBER + r' s \(-?\d+\), unpack ' + NUMBER,
         lambda m: 'pack, %s MB' % m.group(1), 3, 2, 's'),
        (r'\s*(\d+) MB: raw copy ' + NUMBER + r' s, pack ' + NUMBER + r' s \(-?\d+\), unpack ' + NUMBER,
         lambda m: 'unpack, %s MB' % m.group(1), 4, 2, 's'),
    ],
    'NativeTagTableBench': [
        (r'\s*(\d+) tags: table ' + NUMBER + r' s .*exchange sort alone ' + NUMBER,
         lambda m: 'table, %s tags' % m.group(1), 2, 3, 's'),
    ],
    'SerializationBench': [
        (r'CCsvFile\s+(\d+) rows x \d+ fields: write ' + NUMBER + ' s, read ' + NUMBER,
         lambda m: 'table file write and read, %s rows' % m.group(1), (2, 3), None, 's'),
        (r'CCrossRefRegistry\s+(\d+) uses over (\d+) addresses: ' + NUMBER,
         lambda m: 'registry, %s uses' % m.group(1), 3, None, 's'),
    ],
    'ProjectOpenSaveBench': [
        (r'screens\s+(\d+) x .*written ' + NUMBER + r' s .*open ' + NUMBER + r' s .*save ' + NUMBER +
         r' s .*plain copy ' + NUMBER, lambda m: 'open, %s screens' % m.group(1), 3, 5, 's'),
        (r'screens\s+(\d+) x .*written ' + NUMBER + r' s .*open ' + NUMBER + r' s .*save ' + NUMBER +
         r' s .*plain copy ' + NUMBER, lambda m: 'save, %s screens' % m.group(1), 4, 5, 's'),
        (r'screens\s+(\d+) x .*written ' + NUMBER + r' s .*open ' + NUMBER + r' s .*save ' + NUMBER +
         r' s .*plain copy ' + NUMBER + r' s, flushed copy ' + NUMBER,
         lambda m: 'save, %s screens, beside copies flushed once' % m.group(1), 4, 6, 's'),
        (r'screens\s+(\d+) x .*thumbnails ' + NUMBER + r' s .*plain copy ' + NUMBER,
         lambda m: 'full thumbnail build (1182), %s screens' % m.group(1), 2, 3, 's'),
    ],
    'DocumentWriterBench': [
        (r'\s*(\d+)\s+' + NUMBER + r'\s+' + NUMBER + r'\s+' + NUMBER + r'\s*$',
         lambda m: 'rows, %s' % m.group(1), 2, 4, 's'),
    ],
    'PrintBench': [
        (r'(memory|rtf|queue)\s+N=\s*(\d+) M=\s*(\d+)\s+' + NUMBER + ' ms',
         lambda m: '%s, %s screens, %s addresses' % (m.group(1), m.group(2), m.group(3)), 4, None, 'ms'),
        (r'colour swap of 800 x 600: ' + NUMBER + ' ms on the bits, ' + NUMBER + ' ms pixel by pixel',
         lambda m: 'colour swap, 800 x 600', 1, 2, 'ms'),
    ],
    'SlotTableBench': [
        (r'SendToSlot ' + NUMBER + r' us, to an empty slot ' + NUMBER + r' us, lookup on a worker thread ' + NUMBER +
         r' us; SendMessage straight ' + NUMBER + r' us, with the table opened for each request ' + NUMBER,
         lambda m: 'one request through the slot table', 1, 4, 'us'),
        (r'SendToSlot ' + NUMBER + r' us, to an empty slot ' + NUMBER + r' us, lookup on a worker thread ' + NUMBER +
         r' us; SendMessage straight ' + NUMBER + r' us, with the table opened for each request ' + NUMBER,
         lambda m: 'one request, the table opened each time', 5, 4, 'us'),
    ],
    'MainFrameBench': [
        (r'frame creation: bare MDI frame ' + NUMBER + r' ms\s+Seva frame with ribbon, status bar and panes ' + NUMBER,
         lambda m: 'frame creation', 2, 1, 'ms'),
        (r'\s*(\d+) open screens: one idle update pass over (\d+) elements ' + NUMBER,
         lambda m: 'idle update pass, %s open screens' % m.group(1), 3, None, 'ms'),
    ],
    'ScreenOpenBench': [
        (r'\s*(\d+) objects: open through the project tree ' + NUMBER + r' ms \| straight GDI ' + NUMBER,
         lambda m: 'open through the project tree, %s objects' % m.group(1), 2, 3, 'ms'),
    ],
    'ProjectTreeBench': [
        (r'\s*(\d+) screens: project tree first refresh ' + NUMBER + r' ms, refresh again ' + NUMBER +
         r' ms \| plain tree ' + NUMBER, lambda m: 'first refresh, %s screens' % m.group(1), 2, 4, 'ms'),
        (r'\s*(\d+) screens: project tree first refresh ' + NUMBER + r' ms, refresh again ' + NUMBER +
         r' ms \| plain tree ' + NUMBER, lambda m: 'refresh again, %s screens' % m.group(1), 3, 4, 'ms'),
    ],
}


def seconds(match, groups, unit):
    if groups is None:
        return None
    groups = groups if isinstance(groups, tuple) else (groups,)
    total = sum(float(match.group(g)) for g in groups)
    return total / {'s': 1.0, 'ms': 1e3, 'us': 1e6}[unit]


def startup_pair(lines):
    """The start-up benchmark measures the program and the bare window in two runs: one line of both for
    the start, one for the exit."""
    found = re.findall(r'(\S+): \d+ runs, median start to idle window ([0-9.]+) ms, median close to exit ([0-9.]+)',
                       '\n'.join(lines))
    bare = [(start, end) for name, start, end in found if 'BareWindow' in name]
    ours = [(start, end) for name, start, end in found if 'BareWindow' not in name]
    if not ours or not bare:
        return []
    return ['main program %s %s' % (ours[0][0], bare[0][0]), 'main program exit %s %s' % (ours[0][1], bare[0][1])]


def time_text(seconds):
    """Milliseconds, or microseconds below a hundredth of a millisecond, so that short times keep their digits."""
    return '%.3f ms' % (seconds * 1e3) if seconds >= 1e-5 else '%.3f us' % (seconds * 1e6)


def summary_lines(benchmark, lines):
    """The summary of one benchmark's output, one text per measurement; a line of no known form is skipped."""
    forms = [(re.compile(p), label, ours, base, unit) for p, label, ours, base, unit in FORMS[benchmark]]
    out = []
    if benchmark == 'StartupBench':
        lines = startup_pair(lines)
    for line in lines:
        for pattern, label, ours, base, unit in forms:
            m = pattern.match(line)
            if not m:
                continue
            mine, theirs = seconds(m, ours, unit), seconds(m, base, unit)
            ratio = '%.2f' % (mine / theirs) if theirs else '-'
            out.append('%-20s %-52s ours %15s  baseline %15s  ratio %6s'
                       % (benchmark, label(m), time_text(mine), time_text(theirs) if theirs is not None else '-',
                          ratio))
    return out


def main():
    if len(sys.argv) != 2 or sys.argv[1] not in FORMS:
        print('usage: bench-summary.py <%s> < output' % '|'.join(sorted(FORMS)), file=sys.stderr)
        return 2
    lines = summary_lines(sys.argv[1], sys.stdin.read().splitlines())
    print('\n'.join(lines) if lines else '%-20s no measurement in its output' % sys.argv[1])
    return 0 if lines else 1


if __name__ == '__main__':
    sys.exit(main())
