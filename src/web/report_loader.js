// The report as a PDF (bundled into klemm.js, before the program's code).
// What making it needs, pdf-lib, its font engine, report_pdf.js and the
// DejaVu fonts (some 3 MB together), lies in report/ beside the page and
// loads only when the first report is asked for.
'use strict';

var klemmReport = (function () {
  const FOLDER = 'report/';
  let loading = null;

  function script(name) {
    return new Promise((resolve, reject) => {
      const tag = document.createElement('script');
      tag.src = FOLDER + name;
      tag.async = false;  // run in the order inserted: pdf-lib, fontkit, then the renderer
      tag.onload = resolve;
      tag.onerror = () => reject(new Error('klemm: ' + tag.src + ' could not be loaded'));
      document.head.append(tag);
    });
  }
  function load() {
    if (!loading) {
      loading = Promise.all(['pdf-lib.min.js', 'fontkit.umd.min.js', 'report_pdf.js'].map(script)).catch((error) => {
        loading = null;  // the next report tries again
        throw error;
      });
    }
    return loading;
  }

  // The PDF's bytes of a report document (the model's JSON, parsed).
  async function render(doc) {
    await load();
    return klemmReportPdf.render(doc);
  }

  return {load, render};
})();
