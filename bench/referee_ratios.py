#!/usr/bin/env python3
"""Rows of the judged table from one paired_rounds.py output: per row, the median (least-greatest) time of each side
and of the ratio taken round by round, beside its goal, PASS or MISS.

  referee_ratios.py ROUNDS.json 'LABEL|OURS|THEIRS[+THEIRS...]|GOAL' ...

OURS and THEIRS name commands of the rounds; the first number each printed is its time in ms. THEIRS joined by +
are added within the round (a plain read and an empty window). GOAL is the greatest median ratio that passes, or
empty for a row that is only reported. A round where a side failed or printed no time (no first paint) is left out
of the row, which says how many were; a row with no round left fails."""
import json
import statistics
import sys


def spread(values, digits):
    return f"{statistics.median(values):.{digits}f} ({min(values):.{digits}f}-{max(values):.{digits}f})"


def first_time(fields):
    """The time a command printed first, or None where it printed none or a negative one (no first paint)."""
    try:
        value = float(fields[0])
    except (IndexError, ValueError):
        return None
    return value if value >= 0 else None


def row(rounds, description):
    label, ours, theirs, goal = description.split("|")
    results = rounds["res"]
    ours_ms, theirs_ms, ratios, failed = [], [], [], 0
    for i in range(len(rounds["loads"])):
        mine = first_time(results[ours][i])
        parts = [first_time(results[name][i]) for name in theirs.split("+")]
        if mine is None or None in parts:
            failed += 1
            continue
        ours_ms.append(mine)
        theirs_ms.append(sum(parts))
        ratios.append(mine / sum(parts))
    if not ratios:
        return f"{label:<42} {'every round failed: ' + ours + ' / ' + theirs:>74}   {'':<24} FAILED"
    verdict = f"({failed} rounds failed, left out)" if failed else ""
    if goal:
        verdict = ("PASS " if statistics.median(ratios) <= float(goal) else "MISS ") + verdict
    goal_text = f"<= {goal}x" if goal else "reported"
    return (f"{label:<42} {spread(ours_ms, 1):>24} {spread(theirs_ms, 1):>24} {spread(ratios, 2) + 'x':>24}   "
            f"{goal_text:<24} {verdict}")


def main():
    with open(sys.argv[1], "rb") as source:
        rounds = json.load(source)
    loads = rounds["loads"]
    for description in sys.argv[2:]:
        print(row(rounds, description))
    print(f"  ({len(loads)} rounds; load average after each: {' '.join(loads)})")


if __name__ == "__main__":
    main()
