// The selected robot's signals over time, one uPlot chart per kind, each with a line at the
// slider's time.

import uPlot from 'uplot';

const palette = ['#2b6cb0', '#dd6b20', '#38a169', '#805ad5', '#d53f8c', '#319795', '#b7791f', '#e53e3e'];

export class Plots {
  constructor(container, width) {
    this.container = container;
    this.width = width;
    this.charts = [];
    this.time = 0;
  }

  show(robot, plots) {
    for (const { chart } of this.charts) chart.destroy();
    this.container.replaceChildren();
    this.charts = [];
    const cursorLine = {
      hooks: {
        draw: [(chart) => {
          const x = chart.valToPos(this.time, 'x', true);
          const context = chart.ctx;
          context.save();
          context.strokeStyle = '#ff2d55';
          context.lineWidth = 1.5 * devicePixelRatio;
          context.beginPath();
          context.moveTo(x, chart.bbox.top);
          context.lineTo(x, chart.bbox.top + chart.bbox.height);
          context.stroke();
          context.restore();
        }],
      },
    };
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
        scales: { x: { time: false } },
        axes: [{ size: 28 }, { size: 44 }],
        series: [{ label: 't (s)' }, ...plot.labels.map((label, i) => ({
          label, stroke: palette[i % palette.length], width: 1.25, points: { show: false },
        }))],
        plugins: [cursorLine],
      };
      const chart = new uPlot(options, [robot.times, ...plot.columns], box);
      this.charts.push({ title: plot.title, chart });
    }
  }

  setTime(time) {
    this.time = time;
    for (const { chart } of this.charts) chart.redraw(false, false);
  }

  // The number of points each series of the plot has, by title.
  points(title) {
    const found = this.charts.find((entry) => entry.title === title);
    return found ? found.chart.data.slice(1).map((series) => series.length) : null;
  }

  titles() {
    return this.charts.map((entry) => entry.title);
  }
}
