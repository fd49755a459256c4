// The report as a PDF (bundled into klemm.js, before the program's code).
// What making it needs lies in report/ beside the page and loads only when
// the first report is asked for: the report's model (klemm_report.js and
// .wasm: the record in, the pages out), our renderer bundled with pdf-lib
// (report_pdf.js) and the DejaVu fonts it fetches, cut to the report's
// characters: some 230 KB gzipped together.
'use strict';

var klemmReport = (function () {
  const FOLDER = 'report/';
  let loading = null;

  function script(name) {
    return new Promise((resolve, reject) => {
      const tag = document.createElement('script');
      tag.src = FOLDER + name;
      tag.async = false;  // run in the order inserted
      tag.onload = resolve;
      tag.onerror = () => reject(new Error('klemm: ' + tag.src + ' could not be loaded'));
      document.head.append(tag);
    });
  }
  // The renderer; and the report's model (klemm_report.js and .wasm),
  // started. Resolves to the model.
  function load() {
    if (!loading) {
      const files = ['report_pdf.js', 'klemm_report.js'];
      loading = Promise.all(files.map(script)).then(() => klemmReportModel()).then((model) => {
        const missing = klemmContract.missing(model, klemmContract.reportExports);
        if (missing.length) throw new Error('klemm: the report lacks ' + missing.join(', ') + ': the page and it are of different builds');
        return model;
      }).catch((error) => {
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

  // The report document of a record's bytes and the report form's fields
  // ({lang: 'de'|'en', project, part, author, checker}), and the PDF's file name.
  async function layout(record, options = {}) {
    const model = await load();
    const fields = new TextEncoder().encode(JSON.stringify(options) + '\0');
    const at = model._malloc(record.length + fields.length);
    if (!at) throw new Error('klemm: no memory left for the report');
    model.HEAPU8.set(record, at);
    model.HEAPU8.set(fields, at + record.length);
    const pointer = model._klemm_report_json(at, record.length, at + record.length);
    model._free(at);
    if (!pointer) throw new Error('klemm: no memory left for the report');
    let answer;
    try {
      answer = JSON.parse(model.UTF8ToString(pointer));
    } finally {
      model._free(pointer);
    }
    if (answer.error) throw new Error('klemm: no report: ' + answer.error);
    return answer;
  }

  // Makes the report of the record in memory and offers it for download as
  // NAME.pdf (NAME.klm its data file) or klemm-bericht.pdf; resolves to the
  // file's name and size once offered. options as for layout.
  async function download(options = {}) {
    if (!Module.calledRun) throw new Error('klemm: the program has not started yet');
    // The record as it is now, whatever the program does while the rest loads.
    const record = Module.HEAPU8.slice(Module._klemm_record(), Module._klemm_record() + Module._klemm_record_size());
    const {file, report} = await layout(record, options);
    const bytes = await render(report);
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([bytes], {type: 'application/pdf'}));
    link.download = file;
    link.click();
    setTimeout(() => URL.revokeObjectURL(link.href), 10000);
    return {file, size: bytes.length};
  }

  return {load, render, download};
})();
