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

  // Makes the report of the record in memory and offers it for download as
  // NAME.pdf (NAME.klm its data file) or klemm-bericht.pdf; resolves to the
  // file's name and size once offered.
  async function download() {
    if (!Module._klemm_report_json) throw new Error('klemm: the program has not started yet');
    const pointer = Module._klemm_report_json();
    let wanted;
    try {
      wanted = JSON.parse(UTF8ToString(pointer));
    } finally {
      Module._free(pointer);
    }
    const bytes = await render(wanted.report);
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([bytes], {type: 'application/pdf'}));
    link.download = wanted.file;
    link.click();
    setTimeout(() => URL.revokeObjectURL(link.href), 10000);
    return {file: wanted.file, size: bytes.length};
  }

  return {load, render, download};
})();
