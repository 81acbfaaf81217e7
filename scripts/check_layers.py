#!/usr/bin/env python3
"""The layer check: fails when a source file includes a header of a target
that its own target does not link (directly or through public links), when a
target links one of ours that scripts/layers.txt does not allow, or when a
Qt Core-only target includes or links Qt Gui, Widgets or Multimedia.

Which file belongs to which target comes from CMake (the SOURCES of every
target, written by the top-level CMakeLists.txt); a file no target lists
belongs to the target of its nearest folder, so new files are checked too.
"""
import argparse
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.M)
EXTENSIONS = ('.h', '.hpp', '.cpp', '.inc')
CHECKED_ROOTS = ('about', 'app', 'cli', 'common', 'engine', 'l10n', 'prefs', 'run', 'ui', 'update')
TEST_ROOTS = ('tests', 'bench', 'fuzz')
DESKTOP_QT = ('QtGui', 'QtWidgets', 'QtMultimedia', 'QtMultimediaWidgets')
DESKTOP_LINKS = re.compile(r'^Qt6?::(Gui|Widgets|Multimedia|MultimediaWidgets)$')


def read_targets(path, root):
    targets = {}
    with open(path, encoding='utf-8') as f:
        for line in f:
            parts = line.rstrip('\n').split('\t')
            if len(parts) < 3:
                continue
            kind, name, value = parts[0], parts[1], parts[2]
            if kind == 'cible':
                folder = os.path.relpath(parts[3], root) if os.path.isabs(parts[3]) else parts[3]
                targets[name] = {'type': value, 'dir': folder,
                                 'sources': [], 'links': [], 'interface': []}
                continue
            items = [] if value.endswith('-NOTFOUND') else [v for v in value.split(';') if v]
            if kind == 'sources':
                d = targets[name]['dir']
                targets[name]['sources'] = [
                    os.path.normpath(os.path.relpath(s, root) if os.path.isabs(s)
                                     else os.path.join(d, s)) for s in items]
            elif kind == 'liens':
                targets[name]['links'] = items
            elif kind == 'interface':
                # A private link of a static library shows as $<LINK_ONLY:x>:
                # linked, but its headers are not passed on.
                targets[name]['interface'] = [i for i in items if not i.startswith('$<')]
    return targets


def read_table(path):
    table = {}
    with open(path, encoding='utf-8') as f:
        for number, line in enumerate(f, 1):
            words = line.split('#', 1)[0].split()
            if not words:
                continue
            if len(words) < 2 or words[1] not in ('core', 'gui'):
                sys.exit(f'{path}:{number}: expected "target core|gui [targets...]"')
            table[words[0]] = {'kind': words[1], 'may_link': set(words[2:])}
    return table


def reached(targets, name, key):
    """The targets reached from `name` through its links, then through the
    `key` links ('interface': public only, 'links': all) of each of those."""
    seen = set()
    # An interface library has no links of its own: its interface ones are.
    todo = list(targets[name]['links'] or targets[name]['interface'])
    while todo:
        t = todo.pop()
        if t in seen:
            continue
        seen.add(t)
        if t in targets:
            todo.extend(targets[t][key])
    return seen


def visible(targets, name):
    """The targets whose headers a source of `name` may include."""
    return reached(targets, name, 'interface') | {name}


def linked(targets, name):
    """Everything `name` ends up linked with, private links included."""
    return reached(targets, name, 'links')


def owners_of_files(targets, root):
    """file -> targets: the files each target lists, then every other file of
    the tree to the target(s) of its nearest folder."""
    owners = {}
    by_dir = {}
    for name, t in targets.items():
        for s in t['sources']:
            owners.setdefault(s, set()).add(name)
        by_dir.setdefault(t['dir'], []).append(name)
    for top in CHECKED_ROOTS + TEST_ROOTS:
        for folder, _, files in os.walk(os.path.join(root, top)):
            for f in files:
                rel = os.path.relpath(os.path.join(folder, f), root)
                if not rel.endswith(EXTENSIONS) or rel in owners:
                    continue
                d = os.path.dirname(rel)
                while d and d not in by_dir:
                    d = os.path.dirname(d)
                if d in by_dir:
                    libs = [n for n in by_dir[d] if targets[n]['type'] != 'EXECUTABLE']
                    owners[rel] = set(libs or by_dir[d])
    return owners


def resolve(root, including, header):
    for base in (os.path.dirname(including), ''):
        candidate = os.path.normpath(os.path.join(base, header))
        if os.path.isfile(os.path.join(root, candidate)):
            return candidate
    return None


def desktop_module(qt_root, header):
    first = header.split('/', 1)[0]
    if '/' in header:
        return first if first in DESKTOP_QT else None
    if os.path.exists(os.path.join(qt_root, 'QtCore', header)):
        return None
    for module in DESKTOP_QT:
        if os.path.exists(os.path.join(qt_root, module, header)):
            return module
    return None


def check(root, targets, table, qt_root):
    errors = []
    ours = {n for n, t in targets.items() if t['dir'].split(os.sep)[0] in CHECKED_ROOTS}
    for name in sorted(ours):
        row = table.get(name)
        if row is None:
            errors.append(f'{name} ({targets[name]["dir"]}): no row in scripts/layers.txt')
            continue
        for link in targets[name]['links']:
            if link in targets and link not in row['may_link']:
                errors.append(f'{name} links {link}: not an allowed arrow in scripts/layers.txt')
        if row['kind'] == 'core':
            for link in sorted(linked(targets, name)):
                if DESKTOP_LINKS.match(link):
                    errors.append(f'{name} is Qt Core only but links {link}')

    owners = owners_of_files(targets, root)
    for path, names in sorted(owners.items()):
        full = os.path.join(root, path)
        if not os.path.isfile(full):
            continue
        with open(full, encoding='utf-8', errors='replace') as f:
            text = f.read()
        for name in sorted(names):
            allowed = visible(targets, name)
            core = table.get(name, {}).get('kind') == 'core'
            for quote, header in INCLUDE.findall(text):
                if quote == '<':
                    module = desktop_module(qt_root, header) if core else None
                    if module:
                        errors.append(f'{path}: <{header}> is {module}, but {name} is Qt Core only')
                    continue
                target_file = resolve(root, path, header)
                if target_file is None:
                    continue
                header_owners = owners.get(target_file, set())
                if header_owners and not header_owners & allowed:
                    errors.append(f'{path}: includes "{header}" of '
                                  f'{" / ".join(sorted(header_owners))}, which {name} does not link')
    return errors


def main():
    p = argparse.ArgumentParser(description=__doc__)
    p.add_argument('--root', required=True)
    p.add_argument('--targets', required=True)
    p.add_argument('--table', required=True)
    p.add_argument('--qt-includes', required=True,
                   help="Qt6::Core's include directories (';'-separated)")
    a = p.parse_args()
    qt_root = next((os.path.dirname(d) for d in a.qt_includes.split(';')
                    if os.path.basename(d) == 'QtCore'), None)
    if qt_root is None:
        sys.exit('no QtCore include directory given')
    errors = check(a.root, read_targets(a.targets, a.root), read_table(a.table), qt_root)
    for e in errors:
        print(e)
    if errors:
        print(f'layer check: {len(errors)} fault(s)')
        return 1
    print('layer check: every include follows the links and the arrows')
    return 0


if __name__ == '__main__':
    sys.exit(main())
