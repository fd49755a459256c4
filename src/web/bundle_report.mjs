// Bundles the report's renderer (report_pdf.mjs) with what it uses of pdf-lib
// and the fonts' table into one minified script, global klemmReportPdf:
//
//   node bundle_report.mjs FONTS.json OUT.js
//
// pdf-lib's modules declare no freedom from side effects, so without this a
// bundler keeps all of them (the standard fonts' metrics, the forms, the
// image embedders: ten times what the report uses); they are pure, and
// marked so here. Of the standard fonts only their names are reached (by a
// check the report never makes), and of pako only deflate.
import * as esbuild from 'esbuild';
import path from 'path';
import {fileURLToPath} from 'url';

const [fonts, outfile] = process.argv.slice(2);
if (!fonts || !outfile) {
  console.error('usage: node bundle_report.mjs FONTS.json OUT.js');
  process.exit(2);
}
const here = path.dirname(fileURLToPath(import.meta.url));

const trimmed = {
  name: 'trimmed pdf-lib',
  setup(build) {
    build.onResolve({filter: /^klemm-report-fonts$/}, () => ({path: path.resolve(fonts)}));
    build.onResolve({filter: /^@pdf-lib\/standard-fonts$/}, () => ({path: 'standard-fonts', namespace: 'stub'}));
    build.onLoad({filter: /.*/, namespace: 'stub'}, () => ({contents: 'export const FontNames = {}, Font = {}, Encodings = {};'}));
    build.onResolve({filter: /.*/}, async (args) => {
      if (args.pluginData === 'resolving') return undefined;
      const wanted = args.path === 'pako' ? 'pako/lib/deflate.js' : args.path;
      const found = await build.resolve(wanted, {kind: args.kind, resolveDir: args.resolveDir, importer: args.importer,
                                                 pluginData: 'resolving'});
      if (found.errors.length) return {errors: found.errors};
      return {path: found.path, sideEffects: !found.path.includes(`${path.sep}node_modules${path.sep}`)};
    });
  },
};

await esbuild.build({
  entryPoints: [path.join(here, 'report_pdf.mjs')],
  outfile,
  bundle: true,
  format: 'iife',
  globalName: 'klemmReportPdf',
  target: 'es2020',
  minify: true,
  logLevel: 'warning',
  plugins: [trimmed],
});
