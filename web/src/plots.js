// The selected robot's signals over time, one uPlot chart per kind, each with a line at the
// slider's time: an element over the chart that moves, so that playing redraws no chart.

import uPlot from 'uplot';

const palette = ['#2b6cb0', '#dd6b20', '#38a169', '#805ad5', '#d53f8c', '#319795', '#b7791f', '#e53e3e'];

// A value of an axis with as many digits as tell its neighbours apart: 0.0312, 1.5, 240.
function valueLabel(value, splits) {
  const step = splits.length > 1 ? Math.abs(splits[1] - splits[0]) : Math.abs(value);
  const digits = step > 0 ? Math.min(6, Math.max(0, 2 - Math.floor(Math.log10(step)))) : 2;
  return String(Number(value.toFixed(digits)));
}

// The value axis's range: uPlot's own, a little wider than the values, or 1 (a tenth of the value
// when larger) either side of a value that never changes.
function valueRange(low, high) {
  if (!Number.isFinite(low) || !Number.isFinite(high)) return [0, 1];
  if (low === high) {
    const pad = Math.max(Math.abs(low) / 10, 1);
    return [low - pad, high + pad];
  }
  return uPlot.rangeNum(low, high, 0.1, true);
}

export class Plots {
  constructor(container, width) {
    this.container = container;
    this.width = width;
    this.charts = [];
    this.time = 0;
    this.labels = new Map(); // plot title -> the labels of its value axis, as last drawn
  }

  show(robot, plots) {
    for (const { chart } of this.charts) chart.destroy();
    this.container.replaceChildren();
    this.charts = [];
    for (const plot of plots) {
      const box = document.createElement('div');
      box.className = 'plot';
      const title = document.createElement('div');
      title.className = 'title';
      title.textContent = plot.title;
      box.append(title);
      this.container.append(box);
      const options = {
        width: this.width,
        height: 110,
        legend: { show: true },
        // A signal that never changes gets a range around its value (by default a flat 0 would
        // stand at the foot of an axis from 0 to 100).
        scales: { x: { time: false }, y: { range: (chart, low, high) => valueRange(low, high) } },
        // A chart this short leaves uPlot room for one value on its own: the value axis is
        // labelled at the bottom, the middle and the top of its range instead.
        axes: [{ size: 28 }, {
          size: 52,
          splits: (chart, axis, low, high) => (high > low ? [low, (low + high) / 2, high] : [low]),
          values: (chart, splits) => {
            const labels = splits.map((value) => valueLabel(value, splits));
            this.labels.set(plot.title, labels);
            return labels;
          },
        }],
        // The chart knows where a time is only once drawn: its line is placed then, too.
        hooks: { draw: [(drawn) => this.place(drawn)] },
        series: [{ label: 't (s)' }, ...plot.labels.map((label, i) => ({
          label, stroke: palette[i % palette.length], width: 1.25, points: { show: false },
        }))],
      };
      const chart = new uPlot(options, [robot.times, ...plot.columns], box);
      this.charts.push({ title: plot.title, chart });
      this.place(chart);
    }
  }

  setTime(time) {
    this.time = time;
    for (const { chart } of this.charts) this.place(chart);
  }

  // Puts the chart's line at the current time.
  place(chart) {
    let line = chart.over.querySelector('.now');
    if (!line) {
      line = document.createElement('div');
      line.className = 'now';
      chart.over.append(line);
    }
    const x = chart.valToPos(this.time, 'x');
    line.style.left = `${Number.isFinite(x) ? x : 0}px`;
  }

  // The number of points each series of the plot has, by title.
  points(title) {
    const found = this.charts.find((entry) => entry.title === title);
    return found ? found.chart.data.slice(1).map((series) => series.length) : null;
  }

  // The labels of the plot's value axis, by title.
  valueLabels(title) {
    return this.labels.get(title) ?? null;
  }

  titles() {
    return this.charts.map((entry) => entry.title);
  }
}
