#!/usr/bin/env python3
"""Fails, naming the file and line, where a message of the table in docs/ARCHITECTURE.md ("Records
that messages carry") is sent or answered with another record than the one the table names, or where a
record the table names is declared anywhere but in its one header under TheApp/Common.

The receiver side: the handler that the receiving component maps to the message (ON_MESSAGE) casts its
wParam and lParam only to the listed types. The sender side: every SendToSlot or SendMessage of the
message (directly, or through a helper of the same file that is handed the message) passes only the
address of a variable of the listed type. Arguments this reading cannot follow (a pointer handed
through, a computed value) are left alone.

With --audit it lists, instead, every message that one of our components sends another with a record
pointer, the type the sender fills and the type the receiver casts to, per component pair, marking
each difference; with --table it prints the table's rows for the messages whose sides agree. With
--root <folder> it reads another tree than this checkout (its own tests run it on small trees)."""
import os
import re
import sys

root = os.path.abspath(os.path.join(os.path.dirname(__file__), '..'))
TABLE_DOC = os.path.join(root, 'docs', 'ARCHITECTURE.md')
TABLE_TITLE = '## Records that messages carry'
COMPONENT_ROOTS = ('Dlls', 'Outside')

ON_MESSAGE = re.compile(r'ON_MESSAGE\(\s*(WM_\w+)\s*,\s*(\w+)\s*\)')
PARAM_CAST = re.compile(
    r'(?:(?:reinterpret_cast|static_cast)<\s*(?:const\s+)?([\w:]+)\s*\*\s*>|'
    r'\b(?:Pointer|Out|ParamAs|Target|At|In)<\s*(?:const\s+)?([\w:]+)\s*\*?\s*>)\s*\(\s*(\w+)\s*\)')
SEND = re.compile(r'\b(SendToSlot|SendMessage|::SendMessage)\s*\(')
ADDRESS_OF = re.compile(
    r'^(?:reinterpret_cast<\s*(?:W|L)PARAM\s*>|static_cast<\s*(?:W|L)PARAM\s*>|Ptr|Param|RecordParam)?\s*\(?\s*&\s*(\w+)\s*\)?$')
NOT_TYPES = {'return', 'const', 'auto', 'else', 'case', 'delete', 'new', 'throw', 'goto', 'using', 'typedef'}


def component_of(path):
    parts = path.split('/')
    if parts[0] in COMPONENT_ROOTS and len(parts) > 2:
        return '/'.join(parts[:2])
    if parts[0] == 'Core':
        return 'Core'
    if parts[0] == 'TheApp' and parts[1:2] != ['Common']:
        return 'TheApp'
    return None


def sources():
    for folder, dirs, names in os.walk(root):
        dirs[:] = [d for d in dirs if not d.startswith('.') and not d.startswith('build') and d not in ('tests', 'bench')]
        for name in names:
            if name.endswith(('.cpp', '.h')):
                path = os.path.relpath(os.path.join(folder, name), root).replace(os.sep, '/')
                with open(os.path.join(root, path), encoding='latin-1') as text:
                    yield path, text.read()


def line_of(text, offset):
    return text.count('\n', 0, offset) + 1


def split_args(text, start):
    """The arguments of the call whose '(' is at start, and the offset after its ')'."""
    depth, args, current, i = 0, [], [], start
    while i < len(text):
        c = text[i]
        if c in '([{':
            depth += 1
            if depth > 1:
                current.append(c)
        elif c in ')]}':
            depth -= 1
            if depth == 0:
                args.append(''.join(current).strip())
                return args, i + 1
            current.append(c)
        elif c == ',' and depth == 1:
            args.append(''.join(current).strip())
            current = []
        elif c == '<' and depth == 1 and text[i - 1].isalnum():
            # a template argument list: keep its commas inside the argument
            close = text.find('>', i)
            if close != -1 and '(' not in text[i:close]:
                current.append(text[i:close + 1])
                i = close + 1
                continue
            current.append(c)
        else:
            current.append(c)
        i += 1
    return args, i


def body_at(text, brace):
    depth = 0
    for i in range(brace, len(text)):
        if text[i] == '{':
            depth += 1
        elif text[i] == '}':
            depth -= 1
            if depth == 0:
                return text[brace:i + 1]
    return text[brace:]


FUNCTION = re.compile(r'(?:^|\n)[^\n;{}#]*?\b([A-Za-z_]\w*)\s*\(([^;{}]*)\)\s*(?:const\s*)?(?:override\s*)?\{')


_functions = {}


def functions(text):
    """(name, parameter text, body start, body text) of every function defined in the file."""
    key = id(text)
    if key not in _functions:
        _functions[key] = (text, list(_function_list(text)))
    return _functions[key][1]


def _function_list(text):
    for m in FUNCTION.finditer(text):
        name = m.group(1)
        if name in ('if', 'for', 'while', 'switch', 'catch', 'return'):
            continue
        brace = m.end() - 1
        yield name, m.group(2), brace, body_at(text, brace)


def declared_type(body, name, before):
    """The type of the variable `name` as the nearest declaration before the offset writes it."""
    pattern = re.compile(r'\b([A-Za-z_][\w:]*)\s*(?:<[^;()]*>)?\s*[*&]?\s*\b' + re.escape(name) + r'\b\s*(?:[;={(\[,)]|$)')
    found = None
    for m in pattern.finditer(body, 0, before):
        if m.group(1) not in NOT_TYPES and not m.group(1).isupper() and not body[m.start() - 1:m.start()] in ('.', '>'):
            found = m.group(1)
    return found


def argument_type(body, argument, before, depth=0):
    """The record type whose address the argument passes, or None when it cannot be followed."""
    argument = argument.strip()
    m = ADDRESS_OF.match(argument)
    if m:
        return declared_type(body, m.group(1), before)
    if re.fullmatch(r'\w+', argument) and depth == 0:
        bound = re.search(r'\b' + re.escape(argument) + r'\s*=\s*([^;]+);', body[:before])
        if bound:
            return argument_type(body, bound.group(1), bound.start(), 1)
    return None


def read_table():
    with open(TABLE_DOC, encoding='utf-8') as doc:
        text = doc.read()
    start = text.find(TABLE_TITLE)
    if start == -1:
        return []
    end = text.find('\n## ', start + len(TABLE_TITLE))
    rows = []
    for number, line in enumerate(text[start:end if end != -1 else None].splitlines()):
        cells = [c.strip().strip('`') for c in line.strip().strip('|').split('|')]
        if len(cells) != 5 or not cells[1].startswith('WM_'):
            continue
        receiver, message, wparam, lparam, _ = cells
        rows.append({'receiver': receiver, 'message': message, 'wParam': wparam if wparam not in ('-', '') else None,
                     'lParam': lparam if lparam not in ('-', '') else None})
    return rows


def handlers(files):
    """component -> message -> [(file, handler name)]"""
    found = {}
    for path, text in files:
        component = component_of(path)
        if component is None:
            continue
        for m in ON_MESSAGE.finditer(text):
            found.setdefault(component, {}).setdefault(m.group(1), []).append((path, m.group(2)))
    return found


def receiver_casts(files_by_component, component, handler):
    """[(file, line, parameter, type)] of the handler's casts of its own parameters."""
    casts = []
    for path, text in files_by_component.get(component, []):
        for name, params, start, body in functions(text):
            if name != handler or 'WPARAM' not in params:
                continue
            names = re.findall(r'(WPARAM|LPARAM)\s+(\w+)', params)
            param_of = {var: ('wParam' if kind == 'WPARAM' else 'lParam') for kind, var in names}
            for m in PARAM_CAST.finditer(body):
                var = m.group(3)
                if var in param_of:
                    casts.append((path, line_of(text, start + m.start()), param_of[var], m.group(1) or m.group(2)))
    return casts


def sender_calls(files, message):
    """[(component, file, line, wParam type, lParam type)] of the sends of the message."""
    calls = []
    for path, text in files:
        component = component_of(path)
        if component is None or message not in text:
            continue
        helpers = set()
        for name, params, start, body in functions(text):
            for m in re.finditer(r'\b(\w+)\s*\(([^;]*?)\b' + message + r'\b', body):
                helpers.add(m.group(1))
        for name, params, start, body in functions(text):
            direct = message in body
            through = name in helpers and re.search(r'\bUINT\s+\w+', params)
            if not direct and not through:
                continue
            message_params = set(re.findall(r'\bUINT\s+(\w+)', params))
            for send in SEND.finditer(body):
                args, _ = split_args(body, send.end() - 1)
                offset = 1 if send.group(1) == 'SendToSlot' else 0
                if send.group(1) == '::SendMessage':
                    offset = 1
                if len(args) < offset + 3:
                    continue
                sent = args[offset]
                if sent != message and not (through and sent in message_params):
                    continue
                calls.append((component, path, line_of(text, start + send.start()),
                              argument_type(body, args[offset + 1], send.start()),
                              argument_type(body, args[offset + 2], send.start())))
    return calls


WORD32 = {'int', 'int32_t', 'INT', 'LONG', 'long', 'BOOL', 'uint32_t', 'UINT', 'DWORD', 'unsigned', 'AddressHandle',
          'LRESULT', 'INT_PTR', 'UINT_PTR', 'DWORD_PTR'}


def same_layout(sent, read, bases):
    """Whether a sender's type is the receiver's, a 32-bit integer of either sign for another, or a
    class derived from it (single inheritance: the base is where the receiver reads it)."""
    if sent == read or (sent in WORD32 and read in WORD32) or read == 'void':
        return True
    seen = set()
    while sent in bases and sent not in seen:
        seen.add(sent)
        sent = bases[sent]
        if sent == read:
            return True
    return False


def class_bases(files):
    bases = {}
    for path, text in files:
        for m in re.finditer(r'^\s*(?:class|struct)\s+(\w+)\s*(?:final\s*)?:\s*public\s+([\w:]+)', text, re.M):
            bases.setdefault(m.group(1), m.group(2).split('::')[-1])
    return bases


def common_records(files):
    """The class and struct names declared under TheApp/Common/Records and Contracts."""
    names = set()
    for path, text in files:
        if path.startswith(('TheApp/Common/Records/', 'TheApp/Common/Contracts/')):
            names.update(re.findall(r'^\s*(?:class|struct)\s+(\w+)\b[^;]*$', text, re.M))
    return names


def record_declarations(files, names):
    found = {}
    for path, text in files:
        for m in re.finditer(r'^\s*(?:struct|class)\s+(\w+)\b[^;]*?(?:\{|:)', text, re.M):
            if m.group(1) in names:
                found.setdefault(m.group(1), []).append((path, line_of(text, m.start())))
    return found


def check(files):
    rows = read_table()
    if not rows:
        print('records: no table under "%s" in docs/ARCHITECTURE.md' % TABLE_TITLE)
        return 1
    by_component = {}
    for path, text in files:
        by_component.setdefault(component_of(path), []).append((path, text))
    mapped = handlers(files)
    bases = class_bases(files)
    faults = 0
    for row in rows:
        receiver, message = row['receiver'], row['message']
        if message not in mapped.get(receiver, {}):
            print('docs/ARCHITECTURE.md: %s does not answer %s' % (receiver, message))
            faults += 1
            continue
        for path, handler in mapped[receiver][message]:
            for file, line, param, kind in receiver_casts(by_component, receiver, handler):
                if row[param] is not None and kind not in row[param].split('/'):
                    print('%s:%d: %s reads %s as %s, the table says %s' % (file, line, message, param, kind, row[param]))
                    faults += 1
        for component, file, line, wtype, ltype in sender_calls(files, message):
            for param, kind in (('wParam', wtype), ('lParam', ltype)):
                if kind is not None and row[param] is not None and not any(
                        same_layout(kind, read, bases) for read in row[param].split('/')):
                    print('%s:%d: %s sends %s as %s, the table says %s' % (file, line, message, param, kind, row[param]))
                    faults += 1
    shared = {kind for row in rows for p in ('wParam', 'lParam') if row[p] for kind in row[p].split('/')}
    for name, places in record_declarations(files, shared).items():
        for path, line in places:
            if not path.startswith(('TheApp/Common/Contracts/', 'TheApp/Common/Records/')):
                print('%s:%d: declares its own %s; include the one of TheApp/Common' % (path, line, name))
                faults += 1
        if len(places) > 1:
            print('%s is declared %d times: %s' % (name, len(places), ', '.join('%s:%d' % p for p in places)))
            faults += 1
    if faults:
        print('%d record(s) against the table of messages' % faults)
        return 1
    print('records: %d messages carry the records the table names' % len(rows))
    return 0


def exchanges(files):
    """(sender, receiver, message, receiver's casts, [(file, line, wParam type, lParam type)])."""
    by_component = {}
    for path, text in files:
        by_component.setdefault(component_of(path), []).append((path, text))
    mapped = handlers(files)
    for receiver in sorted(mapped):
        for message in sorted(mapped[receiver]):
            casts = {}
            for path, handler in mapped[receiver][message]:
                for file, line, param, kind in receiver_casts(by_component, receiver, handler):
                    casts.setdefault(param, set()).add(kind)
            if not casts:
                continue
            senders = {}
            for component, file, line, wtype, ltype in sender_calls(files, message):
                if component != receiver:
                    senders.setdefault(component, []).append((file, line, wtype, ltype))
            for sender in sorted(senders):
                yield sender, receiver, message, casts, senders[sender]


def audit(files):
    """Every message with a record pointer: the receiver's casts beside each sender's argument types."""
    bases = class_bases(files)
    for sender, receiver, message, casts, calls in exchanges(files):
        for file, line, wtype, ltype in calls:
            marks = []
            for param, kind in (('wParam', wtype), ('lParam', ltype)):
                if kind is not None and param in casts and not any(same_layout(kind, read, bases) for read in casts[param]):
                    marks.append('DIFFERS %s %s/%s' % (param, kind, '/'.join(sorted(casts[param]))))
            print('%s -> %s | %s | w %s | l %s | receiver w %s l %s | %s:%d %s' % (
                sender, receiver, message, wtype, ltype, '/'.join(sorted(casts.get('wParam', []))) or '-',
                '/'.join(sorted(casts.get('lParam', []))) or '-', file, line, ' '.join(marks)))
    return 0


def table(files):
    """The rows of the table: per receiver and message, the records of our shared declarations that
    its handler reads and the components that send it; messages whose senders differ are left out."""
    bases = class_bases(files)
    records = common_records(files)
    rows = {}
    for sender, receiver, message, casts, calls in exchanges(files):
        kinds = {p: sorted(k for k in casts.get(p, ()) if k in records) for p in ('wParam', 'lParam')}
        if not kinds['wParam'] and not kinds['lParam']:
            continue
        if any(kind is not None and p in casts and not any(same_layout(kind, read, bases) for read in casts[p])
               for file, line, wtype, ltype in calls for p, kind in (('wParam', wtype), ('lParam', ltype))):
            continue
        row = rows.setdefault((receiver, message), ['/'.join(kinds['wParam']) or '-', '/'.join(kinds['lParam']) or '-', set()])
        row[2].add(sender)
    for (receiver, message), (wkind, lkind, senders) in sorted(rows.items()):
        print('| %s | `%s` | %s | %s | %s |' % (receiver, message, wkind, lkind, ', '.join(sorted(senders))))
    return 0


def main():
    global root, TABLE_DOC
    arguments = sys.argv[1:]
    if '--root' in arguments:
        root = os.path.abspath(arguments[arguments.index('--root') + 1])
        TABLE_DOC = os.path.join(root, 'docs', 'ARCHITECTURE.md')
    files = list(sources())
    if '--audit' in sys.argv[1:]:
        return audit(files)
    if '--table' in sys.argv[1:]:
        return table(files)
    return check(files)


if __name__ == '__main__':
    sys.exit(main())
