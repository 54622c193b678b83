"""Reads the campaign reports of `brawler --headless --autoplay --report DIR`.

Shared by tools/plot_balance.py and tools/balance_figures.py, so that a plot and the figure a
document quotes beside it are worked out the same way.
"""
import csv
import json
from collections import defaultdict
from pathlib import Path

INTEGERS = ("stage", "level", "attempt", "won", "frames", "hero_power", "kills", "money_before",
            "money_after", "head_id", "body_id", "weapon_id", "day")
REALS = ("game_seconds", "hero_hp", "hero_max_hp", "enemy_hp")


def read_rows(path):
    with open(path, newline="") as f:
        rows = list(csv.DictReader(f))
    for r in rows:
        for key in INTEGERS:
            r[key] = int(r[key])
        for key in REALS:
            r[key] = float(r[key])
    return rows


def read_report(folder):
    """The rows of campaign.csv and the summary.json of one report folder."""
    folder = Path(folder)
    summary = json.loads((folder / "summary.json").read_text())
    return read_rows(folder / "campaign.csv"), summary


def is_boss_level(r):
    return r["stage"] % 5 == 0 and r["level"] == 5


def by_stage(rows):
    stages = defaultdict(list)
    for r in rows:
        stages[r["stage"]].append(r)
    return dict(sorted(stages.items()))


def regular_won(rows):
    """Won levels without a boss. A won level killed every enemy it listed, so there `enemy_hp`
    over `kills` is the hit points of one enemy; a lost level killed fewer than it listed."""
    return [r for r in rows if r["won"] and not is_boss_level(r) and r["kills"] > 0]


def enemy_hp(r):
    """The mean hit points of one enemy of a won regular level."""
    return r["enemy_hp"] / r["kills"]


def punches(r):
    """How many of the hero's punches one enemy of a won regular level takes."""
    return enemy_hp(r) / r["hero_power"]


def mean(values):
    values = list(values)
    return sum(values) / len(values) if values else float("nan")
