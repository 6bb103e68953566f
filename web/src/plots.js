// The selected robot's signals over time, one uPlot chart per kind, each with a line at the
// slider's time: an element over the chart that moves, so that playing redraws no chart. And a
// laser's latest scan as a polar plot.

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
    this.showRaw = false; // whether plots of raw coordinates (the parts' poses) are drawn
  }

  show(robot, plots) {
    for (const { chart } of this.charts) chart.destroy();
    this.container.replaceChildren();
    this.charts = [];
    for (const plot of plots) {
      if (plot.raw && !this.showRaw) continue;
      const axisLabel = plot.axis ?? plot.unit ?? '';
      const box = document.createElement('div');
      box.className = 'plot';
      const title = document.createElement('div');
      title.className = 'title';
      title.textContent = plot.unit ? `${plot.title} (${plot.unit})` : plot.title;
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
          size: axisLabel ? 66 : 52,
          label: axisLabel || undefined,
          labelSize: 14,
          labelFont: '11px system-ui, sans-serif',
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

  // What the plot shows: its title as the page shows it, its value axis's label, and each series'
  // values, by title.
  shown(title) {
    const found = this.charts.find((entry) => entry.title === title);
    if (!found) return null;
    const { chart } = found;
    return {
      heading: chart.root.parentElement.querySelector('.title').textContent,
      axisLabel: chart.axes[1].label ?? '',
      series: chart.series.slice(1).map((series, i) => ({ label: series.label, values: chart.data[i + 1] })),
    };
  }
}

// The angle of a laser's ray i about its z axis from its x axis: the rays span the field of view
// from its start, or the whole circle from -pi (as the controller's library has them).
export function rayAngle(laser, rays, i) {
  const fieldOfView = laser?.field_of_view ?? 2 * Math.PI;
  if (rays <= 1) return 0;
  if (Math.abs(fieldOfView - 2 * Math.PI) <= 2 * Math.PI * 1e-4) return -Math.PI + (2 * Math.PI * i) / rays;
  return -fieldOfView / 2 + (fieldOfView * i) / (rays - 1);
}

// The selected robot's lasers' scans at the slider's time, each the last taken at or before it, as
// polar plots: the laser's forward (its x axis) up, its left to the left, rings every metre or
// part of one up to its range.
export class ScanPlots {
  constructor(container, size) {
    this.container = container;
    this.size = size;
    this.lasers = [];
    this.drawn = new Map(); // device -> {time, ranges} of the scan drawn
  }

  // scans: device -> {times, scans}; declared: the robot's lasers in the scene, by device.
  show(scans, declared) {
    this.container.replaceChildren();
    this.lasers = [];
    this.drawn.clear();
    for (const [device, track] of scans) {
      const box = document.createElement('div');
      box.className = 'scan';
      const title = document.createElement('div');
      title.className = 'title';
      const canvas = document.createElement('canvas');
      const ratio = Math.min(devicePixelRatio, 2);
      canvas.width = Math.round(this.size * ratio);
      canvas.height = Math.round(this.size * ratio);
      canvas.style.width = canvas.style.height = `${this.size}px`;
      canvas.dataset.device = device;
      box.append(title, canvas);
      this.container.append(box);
      this.lasers.push({ device, track, laser: declared?.[device], title, canvas, ratio, shown: -2 });
    }
    this.container.hidden = this.lasers.length === 0;
  }

  setTime(time, indexAt) {
    for (const entry of this.lasers) {
      const index = indexAt(entry.track.times, time);
      if (index === entry.shown) continue;
      entry.shown = index;
      this.draw(entry, index);
    }
  }

  draw(entry, index) {
    const { canvas, ratio, laser, device } = entry;
    const context = canvas.getContext('2d');
    const size = this.size;
    context.setTransform(ratio, 0, 0, ratio, 0, 0);
    context.clearRect(0, 0, size, size);
    context.fillStyle = 'rgba(255, 255, 255, 0.9)';
    context.fillRect(0, 0, size, size);
    const ranges = index >= 0 ? entry.track.scans[index] : null;
    const finite = (ranges ?? []).filter(Number.isFinite);
    const reach = laser?.max_range ?? (finite.length ? Math.max(...finite) : 1);
    const centre = size / 2, radius = size / 2 - 8;
    const scale = radius / Math.max(reach, 1e-9);
    // Rings at round distances, and the laser's forward.
    const ring = [0.1, 0.2, 0.25, 0.5, 1, 2, 5, 10, 20, 50, 100].find((step) => reach / step <= 4) ?? reach / 4;
    context.strokeStyle = '#ccc';
    context.lineWidth = 1;
    context.fillStyle = '#888';
    context.font = '9px system-ui, sans-serif';
    for (let r = ring; r <= reach * 1.0001; r += ring) {
      context.beginPath();
      context.arc(centre, centre, r * scale, 0, 2 * Math.PI);
      context.stroke();
      context.fillText(`${Number(r.toFixed(2))} m`, centre + 2, centre - r * scale + 9);
    }
    context.beginPath();
    context.moveTo(centre, centre);
    context.lineTo(centre, centre - radius);
    context.stroke();
    // Each range at its ray's angle: x forward is up, y left is left.
    context.fillStyle = '#2b6cb0';
    let points = 0;
    if (ranges) {
      ranges.forEach((range, i) => {
        if (!Number.isFinite(range)) return;
        const angle = rayAngle(laser, ranges.length, i);
        const far = laser && range >= laser.max_range;
        const px = centre - Math.sin(angle) * range * scale, py = centre - Math.cos(angle) * range * scale;
        context.fillStyle = far ? '#bbb' : '#2b6cb0';
        context.fillRect(px - 1.5, py - 1.5, 3, 3);
        ++points;
      });
    }
    context.fillStyle = '#e53e3e';
    context.beginPath();
    context.arc(centre, centre, 3, 0, 2 * Math.PI);
    context.fill();
    const time = index >= 0 ? entry.track.times[index] : null;
    entry.title.textContent = time === null ? `Laser scan: ${device}, none yet`
      : `Laser scan: ${device} (m), at ${time.toFixed(3)} s`;
    this.drawn.set(device, { time, points, ranges: ranges ?? [] });
  }

  // The scan each laser's plot shows now: {device, time, points, ranges}.
  shownScans() {
    return this.lasers.map(({ device }) => ({ device, ...this.drawn.get(device) }));
  }
}
