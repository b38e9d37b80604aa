#!/usr/bin/env python3
"""Writes the main frame's image strips (the ribbon's, the application menu's, the status bar's, the tool
box's and the online control bar's) into a folder of the build, where the resource scripts find them:
    make-frame-strips.py OUTPUT_FOLDER
The commands every desktop program has take the icon theme's images (converted by ImageMagick from the
theme's 16 and 32 pixel files); the editor's own commands take the pictograms of pictograms.py. A strip
is one row of square cells, 24-bit, on the colour its loader masks out: a pixel under half opaque takes
that colour, the others are blended onto the face the strip is shown on, so no fringe of it shows."""
import os
import struct
import subprocess
import sys
from concurrent.futures import ProcessPoolExecutor

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import pictograms  # noqa: E402

THEME = os.environ.get('ICON_THEME_DIR', '/usr/share/icons/Tango')
THEME_SIZES = (16, 22, 24, 32)  # a cell of another size takes the next larger files, scaled
KIT_MASK = (255, 0, 255)
GREY_MASK = (192, 192, 192)
RIBBON_FACE = (245, 248, 252)
BUTTON_FACE = (240, 240, 240)

# Each cell is a theme icon ("t:<context>/<name>"), a pictogram, or either with a pictogram badge after
# a "+". A cell no table names stays empty (all mask).
MAIN_SMALL = {
    0: 't:categories/preferences-system', 3: 't:actions/system-log-out', 1: 't:actions/process-stop', 2: 't:mimetypes/package-x-generic', 4: 't:actions/document-new',
    5: 't:actions/document-open', 7: 't:mimetypes/text-x-generic+arrow_in', 8: 't:mimetypes/package-x-generic+clock',
    9: 't:actions/document-print', 10: 'panel_new', 11: 't:actions/document-save', 12: 't:actions/document-save-as',
    13: 'panel_receive', 14: 't:status/folder-open',
}
MAIN_LARGE = {
    0: 't:actions/process-stop', 1: 't:mimetypes/package-x-generic', 2: 't:actions/document-new',
    3: 't:actions/document-open', 4: 't:mimetypes/text-x-generic+arrow_in', 5: 't:mimetypes/package-x-generic+clock',
    9: 't:actions/document-print', 10: 'panel_new', 11: 't:actions/document-save', 12: 't:actions/document-save-as',
    13: 'panel_receive', 14: 't:status/folder-open',
}
APPLICATION_MENU = {0: 't:categories/preferences-system', 3: 't:actions/system-log-out', 5: 't:apps/help-browser',
                    6: 't:apps/system-software-update'}
BASE_SMALL = {
    0: 'alarm_list', 1: 'alarm_log', 4: 'text_autosize', 5: 'bar_graph', 6: 'bit_button', 7: 'bit_command',
    8: 'screen_base', 9: 'group_switches', 10: 'calendar', 11: 'char_input', 12: 'group_graphs',
    13: 'group_commands', 14: 't:actions/edit-copy', 15: 't:actions/edit-cut', 16: 'screen+cross',
    18: 'group_data', 19: 't:actions/edit-copy+plus', 22: 'screen_button', 23: 'screen_command',
    25: 'increment_address', 26: 'key_button', 27: 'toggle_button', 28: 'group_lamps', 29: 'screen_library',
    31: 'multi_button', 32: 'multi_command', 33: 'meter', 34: 'message_display', 35: 'message_switch',
    36: 'multi_lamp', 37: 'screen_new', 38: 'numeric_display', 39: 'numeric_input', 41: 'screen_next',
    42: 'screen_previous', 43: 'screen_open', 44: 't:actions/edit-paste', 46: 'picture_display', 47: 'picture',
    49: 'pie_chart', 50: 'lamp', 53: 'screen_popup', 54: 'potentiometer', 55: 'print_button', 56: 'print_command',
    58: 't:actions/document-properties', 59: 'script_command', 60: 'select', 61: 'selector_switch',
    62: 'figures', 63: 'text_figure', 64: 'timer', 65: 'trend_chart', 67: 'word_button', 68: 'word_command',
    69: 'align_bottom', 70: 'align_centre_h', 71: 'align_centre_v', 72: 'align_left', 73: 'align_right',
    74: 'align_top', 75: 'bring_front', 76: 'flip_horizontal', 77: 'flip_vertical', 78: 'group', 79: 'distribute_v',
    80: 'distribute_h', 81: 'rotate_left', 82: 'rotate_right', 83: 'send_back', 84: 'ungroup',
    85: 'trigger_condition', 86: 'transfer_project', 87: 'panel_settings', 88: 'transfer', 89: 'device_list',
    90: 'device_operations', 91: 'compare', 92: 'compare_panel', 93: 'video_display',
}
BASE_LARGE = {0: 'bring_front', 1: 'group_switches', 2: 'group_graphs', 3: 'group_commands', 4: 'group_data',
              5: 'group_lamps', 6: 'screen_new', 7: 't:actions/edit-paste', 8: 'picture', 10: 'figures',
              11: 'text_figure', 12: 'transfer', 60: 'select'}
# the home category's own list: one image for each of its panels
BASE_CATEGORY = {0: 't:actions/edit-paste', 1: 'screen', 2: 'figures', 3: 'group_switches', 4: 'bring_front',
                 5: 'transfer'}
PROJECT = {0: 'alarm_log', 1: 'trend_channels', 2: 'project_number', 3: 'global_script', 4: 'operation_log',
           5: 'potentiometer', 6: 'recipes', 7: 'user_security', 8: 'project_settings', 9: 'messages_update',
           10: 'movie_player', 11: 'movie_settings'}
COMMUNICATION_SMALL = {
    0: 'port_settings', 1: 'online_back', 2: 'monitor_words', 3: 'port', 4: 'panel_settings', 5: 'monitor_register',
    6: 'connection_test', 7: 'transfer', 8: 'panel_log', 9: 'online_back2', 10: 'online_start', 11: 'monitor_host',
    12: 'object_texts', 13: 'monitor_screen', 14: 't:actions/go-first', 15: 't:actions/go-last',
    16: 't:actions/go-previous', 17: 't:actions/go-next', 18: 'panel_clock', 19: 'online_pause',
    20: 'device_operations', 21: 'transfer_project', 22: 'trigger_condition', 23: 'resend',
}
COMMUNICATION_LARGE = {0: 'port', 1: 'panel_settings', 2: 'transfer', 3: 'online_start', 4: 'online_pause',
                       5: 'transfer_project', 6: 'trigger_condition', 18: 'panel_clock'}
VIEW_SMALL = {
    1: 'screen_window', 2: 'input_order', 3: 'step_up', 4: 'step_down', 5: 'pane_output', 7: 'input_order_set',
    8: 'pane_properties', 9: 't:mimetypes/image-x-generic', 10: 'pane_tree', 13: 'structure_diagram',
    14: 'script_changes', 16: 'messages_edit', 17: 'pane_toolbox', 18: 'zoom', 19: 'pane_tasks',
    20: 'screens_close_all', 21: 'tag_browser', 22: 'protocol', 24: 'pane_compare',
}
VIEW_LARGE = {0: 'input_order', 1: 'pane_toolbox', 2: 'zoom', 3: 'screens_close_all'}
LAYOUT_SMALL = {
    0: 'line_solid', 1: 'line_dash', 2: 'line_dot', 3: 'line_dash_dot', 4: 'line_width_0', 6: 'line_width_1',
    5: 'line_width_2', 7: 'line_width_3', 9: 'line_width_4', 8: 'line_width_5', 10: 'fill_pattern',
    11: 'line_colour', 12: 'fill_colour', 13: 'align_bottom', 14: 'align_centre_h', 15: 'align_centre_v',
    16: 'align_left', 17: 'align_right', 18: 'align_top', 19: 'bring_front', 20: 'flip_horizontal',
    21: 'flip_vertical', 22: 'group', 23: 'distribute_h', 24: 'distribute_v', 25: 'rotate_left', 26: 'rotate_right',
    27: 'send_back', 28: 'ungroup', 29: 'height', 30: 'same_height', 31: 'same_width', 32: 'width',
    33: 'text_effect_2', 34: 'text_colour_14', 35: 'text_colour_15', 36: 'text_colour_16', 37: 'text_effect_1',
    38: 'text_effect_3',
}
HIDDEN_COMMANDS = {0: 't:actions/edit-undo', 1: 't:actions/edit-redo', 2: 't:actions/document-properties',
                   3: 'grid_suspend', 4: 'preview', 5: 'grid_settings'}
STATUS_BAR = {0: 'grid', 1: 'grid_settings', 2: 'preview', 3: 'grid_suspend'}
GALLERY_LINES = {0: 'line', 1: 'polyline', 2: 'polygon', 3: 'rectangle', 4: 'ellipse', 5: 'arc', 6: 'pie'}
GALLERY_SHAPES = {0: 'triangle', 1: 'diamond', 2: 'pentagon', 3: 'hexagon', 4: 'octagon'}
GALLERY_PAINT = {0: 'paint'}

# The tool box pages: one image per tool, in the page's order.
FIGURE_TOOLS = ['line', 'polyline', 'polygon', 'rectangle', 'ellipse', 'arc', 'pie', 'triangle', 'diamond',
                'pentagon', 'hexagon', 'octagon', 'paint', 'picture', 'text_figure']
SWITCH_TOOLS = ['bit_button', 'word_button', 'screen_button', 'print_button', 'key_button', 'multi_button',
                'toggle_button', 'selector_switch', 'potentiometer']
DATA_TOOLS = ['numeric_input', 'char_input', 'picture_display', 'message_display', 'message_switch', 'alarm_list',
              'alarm_log', 'numeric_display', 'calendar']
VIDEO_DATA_TOOLS = ['numeric_input', 'char_input', 'picture_display', 'video_display', 'message_display',
                    'message_switch', 'alarm_list', 'alarm_log', 'numeric_display', 'calendar']
GRAPH_TOOLS = ['bar_graph', 'trend_chart', 'pie_chart', 'meter']
COMMAND_TOOLS = ['bit_command', 'word_command', 'screen_command', 'print_command', 'script_command',
                 'multi_command', 'timer']
# The online control bar, by its buttons' order: start, pause, first, next, the screen list, previous, last,
# back, back two, refresh of the lists, the screen, register, word block and host monitors, send again.
ONLINE_TOOLS = ['online_start', 'online_pause', 't:actions/go-first', 't:actions/go-next', 'screen_list',
                't:actions/go-previous', 't:actions/go-last', 'online_back', 'online_back2', 'object_texts',
                'monitor_screen', 'monitor_register', 'monitor_words', 'monitor_host', 'resend']

# The picture library window's tool bar, by its buttons' order: the thumbnail and the detail view, a new,
# renamed and deleted library, the memory card's menu, the deletion of the chosen and of the unused pictures.
PICTURE_BROWSER_TOOLS = ['t:mimetypes/image-x-generic', 't:actions/format-justify-fill', 't:actions/folder-new',
                         't:places/folder+pencil', 't:places/folder+cross', 't:devices/media-flash',
                         't:actions/edit-delete', 't:mimetypes/image-x-generic+cross']


def cells(images):
    return dict(enumerate(images))


# (file under the output folder, cell size, cell count, mask, face, cells)
STRIPS = [
    ('SevaFrame/MainButton', 32, 1, KIT_MASK, RIBBON_FACE, {0: 'application'}),
    ('SevaFrame/MainSmall', 16, 15, KIT_MASK, RIBBON_FACE, MAIN_SMALL),
    ('SevaFrame/MainLarge', 32, 15, KIT_MASK, RIBBON_FACE, MAIN_LARGE),
    ('SevaFrame/ApplicationMenu', 16, 7, KIT_MASK, RIBBON_FACE, APPLICATION_MENU),
    ('SevaFrame/BaseSmall', 16, 94, KIT_MASK, RIBBON_FACE, BASE_SMALL),
    ('SevaFrame/BaseLarge', 32, 61, KIT_MASK, RIBBON_FACE, BASE_LARGE),
    ('SevaFrame/BaseCategory', 16, 6, KIT_MASK, RIBBON_FACE, BASE_CATEGORY),
    ('SevaFrame/GalleryLines', 20, 7, KIT_MASK, RIBBON_FACE, GALLERY_LINES),
    ('SevaFrame/GalleryShapes', 20, 5, KIT_MASK, RIBBON_FACE, GALLERY_SHAPES),
    ('SevaFrame/GalleryPaint', 20, 1, KIT_MASK, RIBBON_FACE, GALLERY_PAINT),
    ('SevaFrame/ProjectSmall', 16, 12, KIT_MASK, RIBBON_FACE, PROJECT),
    ('SevaFrame/ProjectLarge', 32, 12, KIT_MASK, RIBBON_FACE, PROJECT),
    ('SevaFrame/CommunicationSmall', 16, 24, KIT_MASK, RIBBON_FACE, COMMUNICATION_SMALL),
    ('SevaFrame/CommunicationLarge', 32, 19, KIT_MASK, RIBBON_FACE, COMMUNICATION_LARGE),
    ('SevaFrame/ViewSmall', 16, 25, KIT_MASK, RIBBON_FACE, VIEW_SMALL),
    ('SevaFrame/ViewLarge', 32, 4, KIT_MASK, RIBBON_FACE, VIEW_LARGE),
    # also the project tree's state icons, which are masked with the grey: the ribbon takes it for this strip
    ('SevaFrame/LayoutSmall', 16, 39, GREY_MASK, RIBBON_FACE, LAYOUT_SMALL),
    ('SevaFrame/LayoutLarge', 32, 1, KIT_MASK, RIBBON_FACE, {0: 'layout'}),
    ('SevaFrame/HiddenCommands', 16, 6, KIT_MASK, RIBBON_FACE, HIDDEN_COMMANDS),
    ('SevaFrame/StatusBar', 16, 4, KIT_MASK, RIBBON_FACE, STATUS_BAR),
    ('SevaFrame/ToolBoxSelect', 16, 1, GREY_MASK, BUTTON_FACE, {0: 'select'}),
    ('SevaFrame/ToolBoxFigures', 16, 15, GREY_MASK, BUTTON_FACE, cells(FIGURE_TOOLS)),
    ('SevaFrame/ToolBoxSwitches', 16, 9, GREY_MASK, BUTTON_FACE, cells(SWITCH_TOOLS)),
    ('SevaFrame/ToolBoxLamps', 16, 2, GREY_MASK, BUTTON_FACE, cells(['lamp', 'multi_lamp'])),
    ('SevaFrame/ToolBoxDataDisplays', 16, 9, GREY_MASK, BUTTON_FACE, cells(DATA_TOOLS)),
    ('SevaFrame/ToolBoxVideoDataDisplays', 16, 10, GREY_MASK, BUTTON_FACE, cells(VIDEO_DATA_TOOLS)),
    ('SevaFrame/ToolBoxGraphs', 16, 4, GREY_MASK, BUTTON_FACE, cells(GRAPH_TOOLS)),
    ('SevaFrame/ToolBoxCommands', 16, 7, GREY_MASK, BUTTON_FACE, cells(COMMAND_TOOLS)),
    ('SevaFrame/OnlineToolBar', 16, 15, GREY_MASK, BUTTON_FACE, cells(ONLINE_TOOLS)),
    ('SevaFrame/PictureBrowserToolBar', 16, 8, GREY_MASK, BUTTON_FACE, cells(PICTURE_BROWSER_TOOLS)),
    # the Rask pages have no print button and no print command
    ('RaskFrame/ToolBoxSwitches', 16, 8, GREY_MASK, BUTTON_FACE,
     cells([tool for tool in SWITCH_TOOLS if tool != 'print_button'])),
    ('RaskFrame/ToolBoxCommands', 16, 6, GREY_MASK, BUTTON_FACE,
     cells([tool for tool in COMMAND_TOOLS if tool != 'print_command'])),
    # the older series' graphs page, in a portrait panel's order: trend chart, pie chart, meter
    ('OlderFrame/ToolBoxPortraitGraphs', 16, 3, GREY_MASK, BUTTON_FACE, cells(GRAPH_TOOLS[1:])),
]


# --- the icon theme's images

def theme_icons(names, size):
    """The theme's icons of one size as rows of (r, g, b, a) from 0 to 1, all in one ImageMagick run."""
    if not names:
        return {}
    files = []
    for name in names:
        source = min([each for each in THEME_SIZES if each >= size] or [max(THEME_SIZES)])
        path = os.path.join(THEME, '%dx%d' % (source, source), name + '.png')
        if not os.path.exists(path):
            sys.exit('make-frame-strips: the icon theme has no %s (install tango-icon-theme)' % path)
        files.append(path)
    raw = subprocess.run(['convert'] + files + ['-background', 'none', '-resize', '%dx%d!' % (size, size),
                                                '-depth', '8', 'rgba:-'], check=True, stdout=subprocess.PIPE).stdout
    frame = size * size * 4
    if len(raw) != frame * len(names):
        sys.exit('make-frame-strips: ImageMagick gave %d bytes for %d icons' % (len(raw), len(names)))
    icons = {}
    for index, name in enumerate(names):
        data = raw[index * frame:(index + 1) * frame]
        icons[name] = [[tuple(data[(y * size + x) * 4 + k] / 255.0 for k in range(3)) + (data[(y * size + x) * 4 + 3] / 255.0,)
                        for x in range(size)] for y in range(size)]
        for row in icons[name]:
            for x, (r, g, b, a) in enumerate(row):
                row[x] = (r * 255, g * 255, b * 255, a)
    return icons


# --- drawing the cells

def draw_cell(key, size, icons):
    canvas = pictograms.Canvas(size)
    base, _, corner = key.partition('+')
    if base.startswith('t:'):
        canvas.pixels = [list(row) for row in icons[(base[2:], size)]]
    else:
        pictograms.draw(base, canvas)
    if corner:
        pictograms.badge(corner, canvas)
    return canvas.pixels


def on_face(pixel, mask, face):
    r, g, b, a = pixel
    if a < 0.5:
        return mask
    return tuple(int(round(colour * a + back * (1 - a))) for colour, back in zip((r, g, b), face))


def strip_bitmap(size, count, mask, face, drawn):
    width = size * count
    stride = (width * 3 + 3) & ~3
    rows = []
    for y in range(size - 1, -1, -1):  # bottom-up
        row = bytearray(stride)
        for index in range(count):
            cell = drawn.get(index)
            for x in range(size):
                r, g, b = on_face(cell[y][x], mask, face) if cell is not None else mask
                at = (index * size + x) * 3
                row[at:at + 3] = bytes((b, g, r))
        rows.append(bytes(row))
    pixels = b''.join(rows)
    offset = 14 + 40
    header = b'BM' + struct.pack('<IHHI', offset + len(pixels), 0, 0, offset)
    info = struct.pack('<IiiHHIIiiII', 40, width, size, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    return header + info + pixels


def render_strip(job):
    name, size, count, mask, face, table, icons = job
    drawn = {index: draw_cell(key, size, icons) for index, key in table.items()}
    return name, strip_bitmap(size, count, mask, face, drawn)


def main():
    if len(sys.argv) != 2:
        sys.exit('usage: make-frame-strips.py OUTPUT_FOLDER')
    output = sys.argv[1]
    wanted = {}
    for _, size, _, _, _, table in STRIPS:
        for key in table.values():
            base = key.partition('+')[0]
            if base.startswith('t:'):
                wanted.setdefault(size, set()).add(base[2:])
    icons = {}
    for size, names in wanted.items():
        for name, pixels in theme_icons(sorted(names), size).items():
            icons[(name, size)] = pixels
    jobs = []
    for name, size, count, mask, face, table in STRIPS:
        needed = {(key.partition('+')[0][2:], size): icons.get((key.partition('+')[0][2:], size))
                  for key in table.values() if key.startswith('t:')}
        jobs.append((name, size, count, mask, face, table, needed))
    with ProcessPoolExecutor() as pool:
        for name, data in pool.map(render_strip, jobs):
            path = os.path.join(output, name + '.bmp')
            os.makedirs(os.path.dirname(path), exist_ok=True)
            temporary = path + '.part'
            with open(temporary, 'wb') as out:
                out.write(data)
            os.replace(temporary, path)


if __name__ == '__main__':
    main()
