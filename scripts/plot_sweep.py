#!/usr/bin/python3
"""plot_sweep: draws one measure of a sweep's summary against the swept key, as a PNG.

    scripts/plot_sweep.py SUMMARY.csv MEASURE [--key KEY] [-o PLOT.png]

Each run that ended with exit status 0 and has the measure is one point (one per seed and
repeat); a line joins the mean of the runs at each value of the key. KEY is a column of the
summary: by default the one `set` key of the sweep (the columns between `seed` and `duration`),
else `duration` when it varies, else `seed`. Keys of numbers are drawn to scale, others in the
order they first appear. Written with matplotlib (Debian's python3-matplotlib, which the
interpreter at /usr/bin/python3 finds). Exit status 2 for a summary, measure or key it cannot use.
"""
import argparse
import csv
import os
import sys

FIRST_RUN_COLUMNS = ("run", "world", "seed")


def fail(message):
    print(f"plot_sweep: {message}", file=sys.stderr)
    sys.exit(2)


def cell_text(text):
    # The summary writes text that a spreadsheet would take for a formula behind a quote.
    return text[1:] if text.startswith("'") else text


def read_summary(path):
    try:
        with open(path, newline="", encoding="utf-8") as summary:
            rows = list(csv.reader(summary))
    except OSError as error:
        fail(f"cannot read the summary {path}: {error.strerror}")
    if not rows or tuple(rows[0][:3]) != FIRST_RUN_COLUMNS:
        fail(f"{path} is not a sweep's summary (its first columns are not run, world, seed)")
    header = rows[0]
    return header, [dict(zip(header, map(cell_text, row))) for row in rows[1:]]


def swept_key(header, rows):
    settings = header[header.index("seed") + 1:header.index("duration")] \
        if "duration" in header else []
    if len(settings) == 1:
        return settings[0]
    if len(settings) > 1:
        fail(f"the sweep sets {len(settings)} keys ({', '.join(settings)}): say which with --key")
    if len({row["duration"] for row in rows}) > 1:
        return "duration"
    return "seed"


def as_number(text):
    try:
        return float(text)
    except ValueError:
        return None


def main():
    parser = argparse.ArgumentParser(description="Draw a measure of a sweep against its key.")
    parser.add_argument("summary", help="the sweep's summary.csv")
    parser.add_argument("measure", help="a column of the summary, such as nearest_neighbour")
    parser.add_argument("--key", help="the column along the x axis (default: the swept key)")
    parser.add_argument("-o", "--output", help="the PNG (default: MEASURE.png beside the summary)")
    arguments = parser.parse_args()

    header, rows = read_summary(arguments.summary)
    if arguments.measure not in header:
        fail(f"the summary has no column '{arguments.measure}' (its columns: {', '.join(header)})")
    key = arguments.key or swept_key(header, rows)
    if key not in header:
        fail(f"the summary has no column '{key}' to draw along (its columns: {', '.join(header)})")

    points = []  # (key's text, measure) of each run that ended well and has the measure
    for row in rows:
        value = as_number(row[arguments.measure])
        if row["exit_status"] == "0" and value is not None:
            points.append((row[key], value))
    if not points:
        fail(f"no run of {arguments.summary} ended with exit status 0 and has '{arguments.measure}'")

    # Numbers to scale; other keys in the order they first appear.
    numeric = all(as_number(text) is not None for text, _ in points)
    order = []
    for text, _ in points:
        if text not in order:
            order.append(text)
    if numeric:
        order.sort(key=float)
    place = {text: (float(text) if numeric else index) for index, text in enumerate(order)}
    means = [sum(v for t, v in points if t == text) / sum(1 for t, _ in points if t == text)
             for text in order]

    import matplotlib
    matplotlib.use("Agg")  # a file, no display
    import matplotlib.pyplot as plt

    figure, axes = plt.subplots(figsize=(6.4, 4.8), dpi=100)
    # The runs over the means, hollow, so that runs that agree with their mean still show.
    axes.plot([place[t] for t in order], means, marker="o", color="tab:red", label="mean",
              zorder=2)
    axes.scatter([place[t] for t, _ in points], [v for _, v in points], s=60,
                 facecolors="none", edgecolors="tab:blue", linewidths=1.2, zorder=3,
                 label="each run (seed, repeat)")
    if not numeric:
        axes.set_xticks(range(len(order)))
        axes.set_xticklabels(order)
    axes.set_xlabel(key)
    axes.set_ylabel(arguments.measure)
    axes.set_title(f"{arguments.measure} against {key} ({len(points)} runs)")
    axes.grid(True, alpha=0.3)
    axes.legend()
    figure.tight_layout()
    output = arguments.output or os.path.join(os.path.dirname(arguments.summary) or ".",
                                              arguments.measure + ".png")
    figure.savefig(output, format="png")
    print(f"plot_sweep: {output}: {arguments.measure} against {key}, {len(points)} runs")


if __name__ == "__main__":
    main()
