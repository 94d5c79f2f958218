#!/usr/bin/env python3
"""Regenerates a level set's main and generated lists at their tubes' capacity.

Each main level is picked from a few generated tubes of one tube template (counters n,
n + OFFSET, n + 2 * OFFSET) as the one whose random drop orders lose closest to between a
third and three quarters of the time; the main list is put easiest first. The tubes after
the main ones make the generated list. The set's tutorial is kept. Writes
assets/config/levels/SET.json and assets/levels/witness/SET.json.

    scripts/regenerate-level-set.py --set new_tube [--plumbix build/debug/src/app/plumbix] [--jobs 6]
"""
import argparse
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ASSETS = os.path.join(ROOT, "assets")
# A multiple of every set's tube count (4, 5, 7): the three tubes of a main level share a template.
OFFSET = 420
TARGET = (1 / 3, 3 / 4)
# How each set is played: the balls' depth held, or a bonus shape set.
PLAY = {
    "fixed_z": ["--fixed-z"],
    "new_tube": ["--fixed-z"],
    "bonus_animal": ["--shape-set", "1"],
    "bonus_donut": ["--shape-set", "3"],
}


def run(cmd):
    print("+", " ".join(cmd), flush=True)
    return subprocess.run(cmd, check=True, capture_output=True, text=True).stdout


def generate(args, start, count, out):
    os.makedirs(out, exist_ok=True)
    sources = os.path.join(ASSETS, "levels", "sources", args.set + ".json")
    run([args.plumbix, "generate", "--assets", ASSETS, "--sources", sources, "--levels", str(count),
         "--start", str(start), "--seed", str(args.seed), "--proven", "--jobs", str(args.jobs),
         "--out", out, "--export", os.path.join(out, "Level.txt")] + PLAY.get(args.set, []))
    with open(os.path.join(out, "levels.json")) as f:
        levels = json.load(f)
    with open(os.path.join(out, "witnesses.json")) as f:
        witnesses = json.load(f)
    for w in witnesses:
        if not w["proven"]:
            sys.exit("%s: its witness does not win; try another seed" % w["name"])
    return list(zip(levels, witnesses))


def measure(args, set_file, levels):
    """The share of random drop orders that lose each level, as the main list of a scratch copy."""
    scratch = tempfile.mkdtemp(prefix="plumbix-regen-")
    try:
        assets = os.path.join(scratch, "assets")
        shutil.copytree(ASSETS, assets)
        data = dict(set_file, listLevel=[level for level, _ in levels])
        with open(os.path.join(assets, "config", "levels", args.set + ".json"), "w") as f:
            json.dump(data, f)
        text = run([args.plumbix, "measure", "--assets", assets, "--set", args.set, "--orders",
                    str(args.orders), "--jobs", str(args.jobs)])
    finally:
        shutil.rmtree(scratch)
    shares = [float(m.group(2)) / args.orders
              for m in re.finditer(r"^main\s+(\d+) .*\((\d+)/\d+\)$", text, re.M)]
    if len(shares) != len(levels):
        sys.exit("measure reported %d main levels of %d" % (len(shares), len(levels)))
    return shares


def distance(share):
    return max(TARGET[0] - share, share - TARGET[1], 0)


def write_set(path, set_file):
    lists = []
    for key in ("listTutorial", "listLevel", "listLevelGenerate"):
        rows = ",\n".join("    " + json.dumps(level, separators=(",", ":")) for level in set_file[key])
        lists.append('  "%s": [\n%s\n  ]' % (key, rows))
    with open(path, "w") as f:
        f.write("{\n" + ",\n".join(lists) + "\n}\n")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--set", required=True)
    parser.add_argument("--plumbix", default=os.path.join(ROOT, "build", "debug", "src", "app", "plumbix"))
    parser.add_argument("--jobs", type=int, default=6)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--orders", type=int, default=20)
    parser.add_argument("--tries", type=int, default=3, help="tubes generated per main level")
    args = parser.parse_args()
    set_path = os.path.join(ASSETS, "config", "levels", args.set + ".json")
    with open(set_path) as f:
        set_file = json.load(f)
    mains, generated = len(set_file["listLevel"]), len(set_file["listLevelGenerate"])
    work = tempfile.mkdtemp(prefix="plumbix-gen-")
    try:
        first = generate(args, 1, mains + generated, os.path.join(work, "first"))
        candidates = first[:mains]
        for k in range(1, args.tries):
            candidates += generate(args, 1 + k * OFFSET, mains, os.path.join(work, "try%d" % k))
    finally:
        shutil.rmtree(work)
    shares = measure(args, set_file, candidates)
    picked = []
    for n in range(mains):
        options = [(distance(shares[n + k * mains]), k, n + k * mains) for k in range(args.tries)]
        _, _, best = min(options)
        picked.append((shares[best], candidates[best]))
    picked.sort(key=lambda p: p[0])
    set_file["listLevel"] = [level for _, (level, _) in picked]
    set_file["listLevelGenerate"] = [level for level, _ in first[mains:]]
    write_set(set_path, set_file)
    flags = " ".join(PLAY.get(args.set, []))
    head = {
        "settleTime": 1,
        "generatedWith": "scripts/regenerate-level-set.py --set %s: plumbix generate --sources "
                         "levels/sources/%s.json --seed %d --proven %s; counters %s for main level n, the "
                         "one whose random drop orders (%d each) lose closest to a third to three quarters, "
                         "easiest first; then the generated list"
                         % (args.set, args.set, args.seed, flags,
                            ", ".join(["n"] + ["n + %d" % (k * OFFSET) for k in range(1, args.tries)]),
                            args.orders),
    }
    witnesses = {"listLevel": [w for _, (_, w) in picked], "listLevelGenerate": [w for _, w in first[mains:]]}
    parts = ['  "%s": %s' % (k, json.dumps(v)) for k, v in head.items()]
    for key, rows in witnesses.items():
        lines = ",\n".join("    " + json.dumps({"name": w["name"], "seed": w["seed"], "drops": w["drops"]},
                                               separators=(",", ":")) for w in rows)
        parts.append('  "%s": [\n%s\n  ]' % (key, lines))
    with open(os.path.join(ASSETS, "levels", "witness", args.set + ".json"), "w") as f:
        f.write("{\n" + ",\n".join(parts) + "\n}\n")
    print("%s: main levels lose %s" % (args.set, " ".join("%.0f%%" % (100 * s) for s, _ in picked)))


if __name__ == "__main__":
    main()
