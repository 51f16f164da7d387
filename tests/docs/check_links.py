#!/usr/bin/env python3
# Every relative link of README.md and docs/*.md names a file of the tree, and a link to a heading
# (#anchor) names one the page has, as the page's Markdown renders it. Pages move; links should not
# be left behind.
#   check_links.py ROOT
import glob, os, re, sys


def anchors(path):
    # A heading's anchor: lower case, punctuation dropped, blanks as dashes.
    found = set()
    for line in open(path, encoding="utf-8"):
        m = re.match(r"#+\s+(.*)", line)
        if m:
            found.add(re.sub(r"[^\w\- ]", "", m.group(1).strip().lower()).replace(" ", "-"))
    return found


root = sys.argv[1]
bad = 0
for page in [os.path.join(root, "README.md")] + sorted(glob.glob(os.path.join(root, "docs", "*.md"))):
    text = re.sub(r"```.*?```", "", open(page, encoding="utf-8").read(), flags=re.S)
    for target in re.findall(r"\]\(([^)\s]+)\)", text):
        if re.match(r"[a-z]+:", target):
            continue  # a web address
        path, _, anchor = target.partition("#")
        full = os.path.normpath(os.path.join(os.path.dirname(page), path)) if path else page
        name = os.path.relpath(page, root)
        if not os.path.exists(full):
            print("%s: link to %s: no such file" % (name, target))
            bad += 1
        elif anchor and full.endswith(".md") and anchor not in anchors(full):
            print("%s: link to %s: no such heading" % (name, target))
            bad += 1
sys.exit(1 if bad else 0)
