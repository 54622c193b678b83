#!/usr/bin/python3
"""Sets the autoplay bot's campaigns without and with assist mode side by side.

    tools/plot_assist.py ROOT [OUT]

Reads ROOT/plain/seed-N/report and ROOT/assist/seed-N/report (campaign.csv, summary.json), as
tools/assist_balance.sh leaves them, writes assist_first_try.png and assist_deaths.png into OUT
(default ROOT) and prints a Markdown table of both modes' figures.
"""
import json
import sys
from pathlib import Path

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402

from plot_balance import read_rows, save_figure  # noqa: E402

MODES = (("plain", "without assist", "tab:red"),
         ("assist", "assist mode (enemies deal 60 %)", "tab:blue"))
STAGES = range(1, 21)


def read_mode(root, mode):
    runs = []
    for report in sorted((root / mode).glob("seed-*/report")):
        summary = json.loads((report / "summary.json").read_text())
        runs.append((summary, read_rows(report / "campaign.csv")))
    return runs


def first_try(rows, stage):
    """Whether the run reached and cleared the stage without losing a level of it."""
    levels = [r for r in rows if r["stage"] == stage]
    return bool(levels) and all(r["won"] for r in levels) and sum(r["won"] for r in levels) == 5


def lost(rows, stage):
    return sum(1 for r in rows if r["stage"] == stage and not r["won"])


def plot_first_try(modes, out):
    fig, ax = plt.subplots(figsize=(10, 3.8))
    for (_, label, colour), runs in modes:
        share = [100 * sum(first_try(rows, s) for _, rows in runs) / len(runs) for s in STAGES]
        ax.plot(STAGES, share, "o-", color=colour, label=label)
    ax.set_xticks(list(STAGES))
    ax.set_ylim(-5, 105)
    ax.set_xlabel("stage")
    ax.set_ylabel("% of seeds")
    ax.set_title(f"Stages cleared at the first try ({len(modes[0][1])} seeds)")
    ax.legend(fontsize=8)
    save_figure(fig, out, "assist_first_try.png")


def plot_deaths(modes, out):
    fig, ax = plt.subplots(figsize=(10, 3.8))
    width = 0.4
    for i, ((_, label, colour), runs) in enumerate(modes):
        mean = [sum(lost(rows, s) for _, rows in runs) / len(runs) for s in STAGES]
        ax.bar([s + (i - 0.5) * width for s in STAGES], mean, width=width, color=colour,
               label=label)
    ax.set_xticks(list(STAGES))
    ax.set_xlabel("stage")
    ax.set_ylabel("levels lost (mean of the seeds)")
    ax.set_title("Deaths per stage")
    ax.legend(fontsize=8)
    save_figure(fig, out, "assist_deaths.png")


def table(modes):
    print("| Mode | Seeds finished | Levels played | Lost | Game seconds | Days "
          "| First try at 17 / 18 / 19 / 20 |")
    print("|---|---|---|---|---|---|---|")
    for (_, label, _), runs in modes:
        n = len(runs)
        finished = sum(1 for summary, _ in runs if summary.get("result") == "finished")

        def mean(f):
            return sum(f(rows) for _, rows in runs) / n

        tries = " / ".join(str(sum(first_try(rows, s) for _, rows in runs)) for s in (17, 18, 19, 20))
        print(f"| {label} | {finished} of {n} | {mean(len):.0f} "
              f"| {mean(lambda rows: sum(not r['won'] for r in rows)):.1f} "
              f"| {mean(lambda rows: sum(r['game_seconds'] for r in rows)):.0f} "
              f"| {mean(lambda rows: max(r['day'] for r in rows)):.0f} | {tries} |")


def main(argv):
    if len(argv) not in (2, 3):
        print(__doc__.strip(), file=sys.stderr)
        return 2
    root = Path(argv[1])
    out = Path(argv[2]) if len(argv) == 3 else root
    out.mkdir(parents=True, exist_ok=True)
    modes = [(m, read_mode(root, m[0])) for m in MODES]
    if not all(runs and all(rows for _, rows in runs) for _, runs in modes):
        print("plot_assist: a mode has no runs, or a run no levels", file=sys.stderr)
        return 1
    plot_first_try(modes, out)
    plot_deaths(modes, out)
    table(modes)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
