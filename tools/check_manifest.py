#!/usr/bin/env python3
"""Checks the application manifest inside built Windows programs.

Usage: check_manifest.py PROGRAM.EXE [...]

Each program must hold exactly one manifest resource (type 24), with id 1,
so that no second manifest (a toolchain's default one) competes with ours.
For every program it must set the process code page to UTF-8; for the
shipped program (the first one named) it must also ask for the user's own
rights, list Windows 7 to 11 and say nothing about DPI awareness.
Exits 1 and says what is wrong when anything is.
"""
import struct
import sys

RT_MANIFEST = 24
SUPPORTED_OS = {
    "35138b9a-5d96-4fbd-8e2d-a2440225f93a": "Windows 7",
    "4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38": "Windows 8",
    "1f676c76-80e1-4239-95bb-83d0f6d0da78": "Windows 8.1",
    "8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a": "Windows 10 and 11",
}


def manifests(path):
    """The manifest resources of a PE file as (name id, bytes)."""
    data = open(path, "rb").read()
    pe = struct.unpack_from("<I", data, 0x3C)[0]
    if data[pe:pe + 4] != b"PE\0\0":
        raise ValueError("not a PE file")
    sections, optional_size = struct.unpack_from("<H12xH", data, pe + 6)
    optional = pe + 24
    magic = struct.unpack_from("<H", data, optional)[0]
    directories = optional + (112 if magic == 0x20B else 96)
    resource_rva = struct.unpack_from("<I", data, directories + 2 * 8)[0]
    if resource_rva == 0:
        return []
    table = optional + optional_size
    spans = []
    for i in range(sections):
        size, rva, raw_size, raw = struct.unpack_from("<IIII", data, table + 40 * i + 8)
        spans.append((rva, max(size, raw_size), raw))

    def offset(rva):
        for start, size, raw in spans:
            if start <= rva < start + size:
                return raw + rva - start
        raise ValueError("address %#x outside the sections" % rva)

    base = offset(resource_rva)

    def entries(directory):
        named, ids = struct.unpack_from("<HH", data, base + directory + 12)
        for i in range(named + ids):
            name, target = struct.unpack_from("<II", data, base + directory + 16 + 8 * i)
            yield name, target

    found = []
    for type_name, type_target in entries(0):
        if type_name != RT_MANIFEST or not type_target & 0x80000000:
            continue
        for name, name_target in entries(type_target & 0x7FFFFFFF):
            for _, leaf in entries(name_target & 0x7FFFFFFF):
                rva, size = struct.unpack_from("<II", data, base + leaf)
                found.append((name, data[offset(rva):offset(rva) + size]))
    return found


def problems(path, shipped):
    found = manifests(path)
    if len(found) != 1:
        return ["%d manifest resources, not 1" % len(found)]
    name, text = found[0]
    text = text.decode("utf-8")
    wrong = []
    if name != 1:
        wrong.append("manifest id %s, not 1" % name)
    if "<activeCodePage" not in text or ">UTF-8</activeCodePage>" not in text:
        wrong.append("no activeCodePage UTF-8")
    if shipped:
        if 'level="asInvoker"' not in text or 'uiAccess="false"' not in text:
            wrong.append("no requestedExecutionLevel asInvoker without uiAccess")
        for guid, system in SUPPORTED_OS.items():
            if guid not in text.lower():
                wrong.append("no supportedOS for " + system)
        if "dpiAware" in text:
            wrong.append("a DPI awareness element")
    return wrong


def main(paths):
    failed = False
    for index, path in enumerate(paths):
        for problem in problems(path, shipped=index == 0):
            print("%s: %s" % (path, problem))
            failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
