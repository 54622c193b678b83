#!/usr/bin/python3
"""Plots a campaign report of `brawler --headless --autoplay --report DIR`.

    tools/plot_balance.py DIR [OUT]

Reads DIR/campaign.csv and writes money.png, power.png, time.png and deaths.png into OUT
(default DIR). Needs the distribution's matplotlib (tools/setup_plots.sh installs it), hence the
system interpreter in the first line.
"""
import sys
from pathlib import Path

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402
import matplotlib.ticker  # noqa: E402

from balance_report import by_stage, enemy_hp, is_boss_level, mean, read_rows, regular_won  # noqa: E402


def save_figure(fig, out, name):
    """Lays the figure out, writes it to OUT/name and lets it go."""
    fig.tight_layout()
    fig.savefig(out / name, dpi=110)
    plt.close(fig)


def stage_ticks(ax, rows):
    """Vertical lines where a new stage starts, labelled with its number."""
    last = None
    for i, r in enumerate(rows):
        if r["stage"] != last:
            ax.axvline(i, color="0.85", linewidth=0.8, zorder=0)
            if r["stage"] % 5 == 1:
                ax.text(i, 1.0, str(r["stage"]), transform=ax.get_xaxis_transform(),
                        ha="left", va="bottom", fontsize=7, color="0.4")
            last = r["stage"]


def plot_money(rows, out):
    fig, ax = plt.subplots(figsize=(10, 4))
    ax.plot(range(len(rows)), [r["money_after"] for r in rows], color="tab:green")
    lost = [i for i, r in enumerate(rows) if not r["won"]]
    ax.scatter(lost, [rows[i]["money_after"] for i in lost], color="tab:red", s=12, zorder=3,
               label="level lost")
    stage_ticks(ax, rows)
    ax.set_xlabel("levels played (stage numbers on top)")
    ax.set_ylabel("money after the level")
    ax.set_title("Money over the campaign", pad=14)
    if lost:
        ax.legend()
    save_figure(fig, out, "money.png")


def plot_power(rows, out):
    stages_rows = by_stage(rows)
    stages = list(stages_rows)
    power = [max(r["hero_power"] for r in stages_rows[s]) for s in stages]
    hp = [max(r["hero_max_hp"] for r in stages_rows[s]) for s in stages]
    enemy = [mean(enemy_hp(r) for r in regular_won(stages_rows[s])) for s in stages]
    boss = [max((r["enemy_hp"] for r in stages_rows[s] if is_boss_level(r)), default=float("nan"))
            for s in stages]
    fig, ax = plt.subplots(figsize=(10, 4.5))
    ax.plot(stages, power, "o-", color="tab:blue", label="hero punch")
    ax.plot(stages, hp, "s-", color="tab:cyan", label="hero max HP")
    ax.plot(stages, enemy, "^-", color="tab:red", label="enemy HP (mean of one, won regular levels)")
    ax.plot(stages, boss, "D", color="tab:purple", label="boss HP")
    ax.set_yscale("log")
    ax.set_xticks(stages)
    ax.set_xlabel("stage")
    ax.set_ylabel("points (log scale)")
    ax.set_title("Hero power against enemy health")
    ax.legend(fontsize=8)
    save_figure(fig, out, "power.png")


def plot_time(rows, out):
    fig, ax = plt.subplots(figsize=(10, 4))
    colours = ["tab:blue" if r["won"] else "tab:red" for r in rows]
    ax.bar(range(len(rows)), [r["game_seconds"] for r in rows], color=colours, width=1.0)
    stage_ticks(ax, rows)
    ax.set_xlabel("levels played (red: lost)")
    ax.set_ylabel("game seconds")
    ax.set_title("Game time per level", pad=14)
    save_figure(fig, out, "time.png")


def plot_deaths(rows, out):
    stages = sorted({r["stage"] for r in rows})
    deaths = [sum(1 for r in rows if r["stage"] == s and not r["won"]) for s in stages]
    fig, ax = plt.subplots(figsize=(10, 3.5))
    ax.bar(stages, deaths, color="tab:red")
    ax.set_xticks(stages)
    ax.set_xlabel("stage")
    ax.set_ylabel("levels lost")
    ax.yaxis.set_major_locator(matplotlib.ticker.MaxNLocator(integer=True))
    ax.set_title("Deaths per stage")
    save_figure(fig, out, "deaths.png")


def main(argv):
    if len(argv) not in (2, 3):
        print(__doc__.strip(), file=sys.stderr)
        return 2
    report = Path(argv[1])
    out = Path(argv[2]) if len(argv) == 3 else report
    out.mkdir(parents=True, exist_ok=True)
    rows = read_rows(report / "campaign.csv")
    if not rows:
        print("plot_balance: no levels in the report", file=sys.stderr)
        return 1
    for plot in (plot_money, plot_power, plot_time, plot_deaths):
        plot(rows, out)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
