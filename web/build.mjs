// Bundles the replay page's script and style (src/) into dist/, which arena builds in:
//   node build.mjs            (npm run build) writes dist/replay.bundle.js and .css
//   node build.mjs --check    fails, naming the file, when dist/ is not what src/ bundles to now
// The bundle is kept in the repository so that building arena needs no node; this check keeps
// it true to its sources.

import { build } from 'esbuild';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const check = process.argv.includes('--check');
const result = await build({
  entryPoints: [path.join(here, 'src/replay.js')],
  bundle: true,
  minify: true,
  format: 'iife',
  target: 'es2020',
  legalComments: 'eof',
  outdir: path.join(here, 'dist'),
  entryNames: 'replay.bundle',
  write: !check,
  logLevel: check ? 'warning' : 'info',
});
if (check) {
  let stale = 0;
  for (const output of result.outputFiles) {
    let shipped = null;
    try { shipped = readFileSync(output.path); } catch { /* missing: stale */ }
    if (!shipped || !shipped.equals(Buffer.from(output.contents))) {
      console.error(`${path.relative(here, output.path)} is not what src/ bundles to: run npm run build in web/`);
      ++stale;
    }
  }
  if (stale) process.exit(1);
  console.log(`${result.outputFiles.length} passed, 0 failed`);
}
