#!/usr/bin/python3
"""Works out the balance figures from the campaign reports of scripts/balance.sh and writes them
into the documents that quote them.

    tools/balance_figures.py RUNS [DOC...]

RUNS holds one report folder per campaign: `seed-N` for each seed with the advert provider
"ready" (`seed-7` is the reference run) and `seed-7-never` without adverts. Each DOC is rewritten
between its markers `<!-- figures:NAME -->` and `<!-- /figures:NAME -->`; the prose around them
carries no figure of its own. Every block is printed as well.
"""
import re
import subprocess
import sys
from pathlib import Path

from balance_report import (by_stage, enemy_hp, is_boss_level, mean, punches, read_report,
                            regular_won)

REFERENCE_SEED = 7


def n(value):
    """A count or an amount of money as the documents write it: 88,380."""
    return f"{round(value):,}"


def percent_more(new, old):
    return f"{(new - old) / old * 100:+.0f} %"


def home_visits(rows):
    """The money kept after each visit home: what the first level after it started with (every
    stage starts from home, the first one too, and a lost level sends the player there)."""
    return [(r["money_before"], r["stage"]) for r in rows[1:] if r["level"] == 1]


def summary_block(rows, summary):
    lost = sum(1 for r in rows if not r["won"])
    result = ("finishes the campaign, the final cutscene included," if summary["result"] == "finished"
              else f"ends `{summary['result']}` ({summary['reason']})")
    upgrades = summary["final_upgrades"]
    ids = summary["final_ids"]
    id_text = ("every kind ID at 20" if set(ids.values()) == {20}
               else "kind IDs " + ", ".join(f"{k} {v}" for k, v in ids.items()))
    seconds = summary["game_seconds"]
    return (f"It {result} in {summary['levels_played']} levels played for the 100 there are "
            f"({lost} lost), {seconds:.0f} game seconds ({seconds / 60:.0f} game minutes; the bot "
            f"plays at the speed button's 1.8) and {summary['final_day']} days. It ends with "
            f"{n(summary['final_money'])} money, {id_text} and the upgrades at "
            f"{min(upgrades)}-{max(upgrades)} of 20.")


def money_block(rows, summary):
    kept = home_visits(rows)
    most, most_stage = max(kept)
    first, first_stage = kept[0]
    return (f"What is left after a visit home (the money the next level starts with) goes from "
            f"{n(first)} before stage {first_stage} to at most {n(most)}, before stage "
            f"{most_stage}. The {n(summary['final_money'])} at the end are what the last stage "
            f"paid after the last purchase.")


def power_block(rows):
    stages = by_stage(rows)
    first, last = min(stages), max(stages)
    power = {s: max(r["hero_power"] for r in rs) for s, rs in stages.items()}
    hp = {s: max(r["hero_max_hp"] for r in rs) for s, rs in stages.items()}
    lines = [f"The hero's punch grows from {n(power[first])} to {n(power[last])} "
             f"({power[last] / power[first]:.0f} times), his health from {n(hp[first])} to "
             f"{n(hp[last])}. Counted on the levels won (where every enemy listed was killed), "
             "one regular enemy of each stage:", "",
             "| Stage | Hero's punch | Hero's health | Enemy's hit points | Punches per enemy |",
             "|---|---|---|---|---|"]
    for s, rs in stages.items():
        won = regular_won(rs)
        if not won:
            continue
        lines.append(f"| {s} | {n(mean(r['hero_power'] for r in won))} | "
                     f"{n(mean(r['hero_max_hp'] for r in won))} | {n(mean(enemy_hp(r) for r in won))} "
                     f"| {mean(punches(r) for r in won):.1f} |")
    bosses = []
    for s, rs in stages.items():
        fights = [r for r in rs if is_boss_level(r)]
        if fights:
            boss = fights[-1]
            bosses.append(f"{n(boss['enemy_hp'])} at stage {s} "
                          f"({boss['enemy_hp'] / boss['hero_power']:.0f} punches of the hero who "
                          "beat him)" if boss["won"] else f"{n(boss['enemy_hp'])} at stage {s}")
    lines += ["", "The bosses (with what they bring): " + ", ".join(bosses) + "."]
    return "\n".join(lines)


def time_block(rows):
    seconds = [r["game_seconds"] for r in rows]
    longest = max(rows, key=lambda r: r["game_seconds"])
    return (f"Levels take {min(seconds):.0f} to {max(seconds):.0f} game seconds; the longest is "
            f"stage {longest['stage']}, level {longest['level']} "
            f"({'won' if longest['won'] else 'lost'}).")


def deaths_block(rows):
    stages = by_stage(rows)
    losses = {s: sum(1 for r in rs if not r["won"]) for s, rs in stages.items()}
    lost = [s for s, k in losses.items() if k]
    if not lost:
        return "No stage is lost."
    clean = [s for s in stages if s < lost[0]]
    text = f"Stages 1-{clean[-1]} are never lost; " if clean else ""
    return text + "levels lost by stage: " + ", ".join(f"{s} ({losses[s]})" for s in lost) + "."


def hardest_block(runs):
    losses, boss_losses, stage_20 = {}, 0, 0
    for rows, _ in runs:
        for r in rows:
            if not r["won"]:
                losses[r["stage"]] = losses.get(r["stage"], 0) + 1
                boss_losses += r["stage"] == 20 and is_boss_level(r)
                stage_20 += r["stage"] == 20
    ranked = sorted(losses.items(), key=lambda kv: (-kv[1], kv[0]))
    top = ", ".join(f"stage {s} {k} times" for s, k in ranked[:3])
    return (f"Over the {len(runs)} seeds below the most lost stages are: {top}. The last boss "
            f"is lost {boss_losses} times, {boss_losses} of stage 20's {stage_20} losses.")


def seeds_block(runs):
    lines = [f"### {len(runs)} seeds", "",
             "| Seed | Result | Levels played | Lost | Game seconds | Days | Final money |",
             "|---|---|---|---|---|---|---|"]
    for rows, s in runs:
        lost = sum(1 for r in rows if not r["won"])
        lines.append(f"| {s['seed']} | {s['result']} | {s['levels_played']} | {lost} | "
                     f"{s['game_seconds']:.0f} | {s['final_day']} | {n(s['final_money'])} |")
    return "\n".join(lines)


def no_adverts_block(reference, never):
    (rows, s), (never_rows, ns) = reference, never
    lost = sum(1 for r in rows if not r["won"])
    never_lost = sum(1 for r in never_rows if not r["won"])
    return (f"With `--ad-mode never` seed {ns['seed']} ends `{ns['result']}` in "
            f"{ns['levels_played']} levels played ({never_lost} lost), "
            f"{ns['game_seconds']:.0f} game seconds and {ns['final_day']} days, against "
            f"{s['levels_played']} ({lost} lost), {s['game_seconds']:.0f} and {s['final_day']} with "
            f"adverts: {percent_more(ns['levels_played'], s['levels_played'])} levels played, "
            f"{percent_more(ns['game_seconds'], s['game_seconds'])} game time, "
            f"{percent_more(ns['final_day'], s['final_day'])} days.")


def longest_level_block(runs):
    longest = max((r["game_seconds"], s["seed"], r["stage"], r["level"])
                  for rows, s in runs for r in rows)
    return (f"the longest level of the {len(runs)} campaigns of `scripts/balance.sh` took "
            f"{longest[0]:.0f} game seconds (seed {longest[1]}, stage {longest[2]}, level "
            f"{longest[3]})")


def made_at():
    def git(*args):
        return subprocess.run(["git", *args], capture_output=True, text=True).stdout.strip()
    # The last commit of the game's code, so that a commit of the documents alone keeps it.
    commit = git("log", "-1", "--format=%h", "--", "src") or "an unknown commit"
    dirty = " with changes not yet committed" if git("status", "--porcelain", "--", "src") else ""
    return (f"These figures were made by `scripts/balance.sh` from the game's code of `{commit}`"
            f"{dirty}; the reports are byte-identical for the same seed.")


def blocks(runs_dir):
    folders = sorted((p for p in Path(runs_dir).iterdir() if re.fullmatch(r"seed-\d+", p.name)),
                     key=lambda p: int(p.name.split("-")[1]))
    runs = [read_report(p) for p in folders]
    reference = read_report(Path(runs_dir) / f"seed-{REFERENCE_SEED}")
    never = read_report(Path(runs_dir) / f"seed-{REFERENCE_SEED}-never")
    rows, summary = reference
    return {
        "made": made_at(),
        "summary": summary_block(rows, summary),
        "money": money_block(rows, summary),
        "power": power_block(rows),
        "time": time_block(rows),
        "deaths": deaths_block(rows),
        "hardest": hardest_block(runs),
        "seeds": seeds_block(runs),
        "no-adverts": no_adverts_block(reference, never),
        "longest-level": longest_level_block(runs + [never]),
    }


def rewrite(doc, figures):
    text = doc.read_text()
    for name, block in figures.items():
        pattern = re.compile(rf"(<!-- figures:{name} -->)(.*?)(<!-- /figures:{name} -->)", re.S)
        inline = pattern.search(text) and "\n" not in pattern.search(text).group(2)
        body = block if inline else f"\n{block}\n"
        text = pattern.sub(lambda m: m.group(1) + body + m.group(3), text)
    doc.write_text(text)


def main(argv):
    if len(argv) < 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    figures = blocks(argv[1])
    for name, block in figures.items():
        print(f"[{name}]\n{block}\n")
    for doc in argv[2:]:
        rewrite(Path(doc), figures)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
