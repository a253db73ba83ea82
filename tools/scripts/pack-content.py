#!/usr/bin/env python3
"""pack-content.py FOLDER FILE: writes the content folder as one JSON object, from each file's path to its text."""
import json
import pathlib
import sys

folder, packed = map(pathlib.Path, sys.argv[1:])
texts = {
    file.relative_to(folder).with_suffix("").as_posix(): file.read_text(encoding="utf-8")
    for file in sorted(folder.rglob("*.json"))
}
packed.parent.mkdir(parents=True, exist_ok=True)
packed.write_text(json.dumps(texts, separators=(",", ":")), encoding="utf-8")
