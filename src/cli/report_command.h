#pragma once
// `klemm report [FILE.klm] [NAME=VALUE ...] OUT.pdf`: the record of one case
// of `klemm calc` as an A4 PDF report; and the same report of the record in
// memory, for the window's F12.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "calc/material_table.h"
#include "calc/sizing.h"
#include "os/file_store.h"
#include "pc/frontend.h"
#include "record/record.h"
#include "report/document.h"
#include "report/report_data.h"

extern const char* const kReportUsage;

// What makes the report's PDF: report::render_pdf where it is linked in, the
// program's module where it is not. Throws std::runtime_error with its reason.
using PdfRenderer = std::string (*)(const report::Document& document);

// args are those after "report". Status 0 written, 3 written but the
// calculation stopped or refused, 1 a data file that cannot be read or an
// output that cannot be written (nothing written then), 2 usage.
int run_report_command(const std::vector<std::string>& args, PdfRenderer render);

// Writes the report of in to out, replacing an older file only once the
// whole new one is on the disk. file_name names the data in the head (UTF-8,
// may be empty); sizing the need of its section "Auslegung", if any.
// Returns why it failed, nothing when written; materials is the table its
// section "Werkstoffe" checks against.
struct ReportFailure {
    enum Step { pdf, folder, file } step = file;
    std::string path;             // the folder or the file; UTF-8 or not, as given
    std::string detail;           // pdf: the renderer's reason
    os::ReplaceFailure replace;   // file
    std::string english() const;  // "OUT.pdf: cannot write the file (Is a directory)"
    std::string german() const;   // "OUT.pdf: Datei nicht geschrieben (ist ein Ordner)"
};
std::optional<ReportFailure> write_report(PdfRenderer render, const InputRecord& in, const std::string& file_name,
                                          const std::filesystem::path& out, bool* complete = nullptr,
                                          const SizingRequest& sizing = {}, const report::ReportOptions& options = {},
                                          const MaterialTable& materials = builtin_material_table());

// What F12 does: the report of in beside its data file (NAME.pdf for
// DATEINAME NAME.klm) or as klemm-bericht.pdf in the working directory, in
// the locale's language (German for LANG or LC_MESSAGES "de..."), the head's
// fields blank; returns the message line that says where it went, or why not.
pc::Message report_from_window(const InputRecord& in, PdfRenderer render);
