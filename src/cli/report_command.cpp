#include "cli/report_command.h"

#include <sys/stat.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string_view>

#include "cli/calc_case.h"
#include "cli/calc_settings.h"
#include "cli/material_files.h"
#include "cli/report_options.h"
#include "cli/sizing_options.h"
#include "cli/standard_output.h"
#include "files/klm_file.h"
#include "os/file_store.h"
#include "os/utf8.h"
#include "pc/cp437.h"
#include "record/text_field.h"
#include "report/report_data.h"
#include "report/report_layout.h"

namespace fs = std::filesystem;

const char* const kReportUsage =
    "klemm report [FILE.klm] [NAME=VALUE ...] [--need T [--safety S] [--axial FA]] [--alpha-a A] "
    "[--class 8.8|10.9|12.9] [--materials FILE] [--lang de|en] "
    "[--project T] [--part T] [--author T] [--checker T] [--] OUT.pdf";

namespace {

bool ends_with_pdf(std::string_view name) {
    if (name.size() < 5) return false;
    std::string end(name.substr(name.size() - 4));
    for (char& c : end) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return end == ".pdf";
}

const char* const kHelp =
    "usage: klemm report [FILE.klm] [NAME=VALUE ...] [--need T [--safety S] [--axial FA]] [--alpha-a A]\n"
    "                    [--class 8.8|10.9|12.9]\n"
    "                    [--materials FILE] [--lang de|en] [--project T] [--part T] [--author T]\n"
    "                    [--checker T] [--] OUT.pdf\n"
    "\n"
    "The record of one case of klemm calc (the data file, then the settings)\n"
    "as an A4 PDF report for a design review: inputs, results and verdicts, the\n"
    "comparison chart, the screw, the sizing, the measured data, notes, the method\n"
    "of calculation, the klemm calc command line that computes it again, and a\n"
    "signature block. OUT.pdf is replaced only once the new report is written whole,\n"
    "and only over a regular file that is not the data file itself. After -- every\n"
    "argument is a file.\n"
    "\n"
    "--lang de (default) or en: the report's language. --project, --part (drawing\n"
    "or part number), --author and --checker fill the head and the signature block.\n"
    "\n"
    "The section \"Schraube\" gives the screw's stresses while it is tightened\n"
    "and each property class's utilisation against 90 % of its proof strength;\n"
    "--class C judges only that class, which then also limits the sizing.\n"
    "\n"
    "The section \"Auslegung\" gives each clamp's largest tightening torque\n"
    "that neither its pressure nor the screw forbids, and the torque it then\n"
    "transmits; with --need T (Nm) also the tightening torque that transmits\n"
    "S times T (--safety S, default 1) and the slip safety at DREHMS. --axial FA\n"
    "(kN) and --alpha-a A (the tightening factor) as for klemm calc: the section\n"
    "states the loads and the preload's scatter, and which preload each answer\n"
    "is taken at; the appendix gives the method.\n"
    "\n"
    "The section \"Werkstoffe\" gives what the material table (klemm materials;\n"
    "--materials FILE adds to it as for klemm calc) knows of WEMAT, KLMAT and\n"
    "KLM25, with the sources, the shaft in torsion and the pressure under the\n"
    "screw head.\n"
    "\n"
    "Exit status 0 written; 3 written, but the calculation stopped or refused\n"
    "an input (the report names the fields); 1 a data file that cannot be read\n"
    "or an output that cannot be written; 2 usage.\n";

}  // namespace

std::string ReportFailure::english() const {
    switch (step) {
    case pdf: return "cannot make the PDF: " + detail;
    case folder: return path + ": no such folder";
    case file: break;
    }
    return path + ": cannot write the file (" + replace.text() + ")";
}

namespace {

// The reasons a user meets, in the window's language; the system's own
// words for the rest, by number.
std::string german_reason(const os::ReplaceFailure& f) {
    if (f.not_regular) return "keine gewöhnliche Datei";
    switch (f.error) {
    case EISDIR: return "ist ein Ordner";
    case EACCES:
    case EPERM: return "keine Schreibrechte";
    case EROFS: return "nur lesbarer Datenträger";
    case ENOSPC:
    case EDQUOT: return "Datenträger voll";
    case EFBIG: return "Datei zu groß";
    case ENOENT: return "Ordner fehlt";
    case ENAMETOOLONG: return "Name zu lang";
    default: return "Systemfehler " + std::to_string(f.error);
    }
}

}  // namespace

std::string ReportFailure::german() const {
    switch (step) {
    case pdf: return "PDF nicht erzeugt (" + detail + ")";
    case folder: return path + ": Ordner fehlt";
    case file: break;
    }
    return path + ": Datei nicht geschrieben (" + german_reason(replace) + ")";
}

std::optional<ReportFailure> write_report(PdfRenderer render, const InputRecord& in, const std::string& file_name,
                                          const fs::path& out, bool* complete, const SizingRequest& sizing,
                                          const report::ReportOptions& options, const MaterialTable& materials) {
    const report::ReportData data = report::report_data(in, os::valid_utf8(file_name), sizing, options, materials);
    if (complete) *complete = data.clamps2to5;
    std::string pdf;
    try {
        pdf = render(report::layout_report(data));
    } catch (const std::runtime_error& e) {
        return ReportFailure{ReportFailure::pdf, out.string(), e.what(), {}};
    }
    const fs::path folder = out.has_parent_path() ? out.parent_path() : fs::path(".");
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return ReportFailure{ReportFailure::folder, folder.string(), {}, {}};
    ReportFailure failure{ReportFailure::file, out.string(), {}, {}};
    if (!os::replace_file(out, pdf, &failure.replace)) return failure;
    return std::nullopt;
}

pc::Message report_from_window(const InputRecord& in, PdfRenderer render) {
    const std::string_view dateiname = field_text(in.DATEINAME);
    fs::path out = "klemm-bericht.pdf";
    if (!dateiname.empty()) out = path_of(dateiname).replace_extension(".pdf");
    // The head's fields stay blank to be filled in by hand; the language is the user's.
    report::ReportOptions options;
    options.lang = report::lang_of_locale();
    // The user's table as klemm calc reads it; its malformed rows are named there.
    const LoadedMaterials materials = load_materials(std::nullopt);
    const std::optional<ReportFailure> failure = write_report(render, in, pc::from_cp437(dateiname), out, nullptr, {},
                                                              options, materials.table);
    std::error_code ec;
    const fs::path shown = fs::absolute(out, ec);
    if (!failure) {
        const std::string where = (ec ? out : shown).string();
        return {"Bericht in " + where, "Report in " + where};
    }
    return {"Kein Bericht: " + failure->german(), "No report: " + failure->english()};
}

namespace {

// Whether the report would replace the data file it is made of: the same
// name, or the same file under another (a link, ./X.pdf).
bool same_file(const fs::path& data, const fs::path& out) {
    std::error_code a_ec, b_ec;
    const fs::path a = fs::weakly_canonical(data, a_ec), b = fs::weakly_canonical(out, b_ec);
    if (!a_ec && !b_ec && a == b) return true;
    struct stat x {
    }, y{};
    return ::stat(data.c_str(), &x) == 0 && ::stat(out.c_str(), &y) == 0 && x.st_dev == y.st_dev &&
           x.st_ino == y.st_ino;
}

}  // namespace

int run_report_command(const std::vector<std::string>& args, PdfRenderer render) {
    for (const std::string& a : args) {
        if (a == "--") break;
        if (a == "--help" || a == "-h") return write_stdout(kHelp, "klemm report") ? 0 : 1;
    }
    std::vector<std::string_view> settings;
    std::vector<std::string> files;
    SizingOptions sizing_options;
    SizingRequest sizing;
    ReportOptionsParser report_options;
    std::optional<std::string> materials_file;
    try {
        bool files_only = false;  // after "--"
        for (std::size_t i = 0; i < args.size(); ++i) {
            const std::string& a = args[i];
            if (files_only || (a != "--" && !a.starts_with('-') && !is_setting(a))) files.push_back(a);
            else if (a == "--") files_only = true;
            else if (sizing_options.take(args, i) || report_options.take(args, i) ||
                     take_materials_option(args, i, materials_file))
                continue;
            else if (is_setting(a)) settings.push_back(a);
            else throw SettingError("unknown option '" + a + "'");
        }
        sizing = sizing_options.request();
    } catch (const SettingError& e) {
        std::fprintf(stderr, "klemm report: %s\nusage: %s\n", e.what(), kReportUsage);
        return 2;
    }
    if (files.empty() || files.size() > 2 || !ends_with_pdf(files.back()) ||
        (files.size() == 2 && same_file(files.front(), files.back()))) {
        const char* what = files.empty()                  ? "the report's file OUT.pdf is missing"
                           : files.size() > 2             ? "one data file and one report file at most"
                           : !ends_with_pdf(files.back()) ? "the report's file must end in .pdf"
                                                          : "the report's file is the data file itself";
        std::fprintf(stderr, "klemm report: %s\nusage: %s\n", what, kReportUsage);
        return 2;
    }
    // A bad setting is a usage error even where the data file cannot be read.
    try {
        InputRecord scratch{};
        for (std::string_view s : settings) apply_setting(scratch, s);
    } catch (const SettingError& e) {
        std::fprintf(stderr, "klemm report: %s\n", e.what());
        return 2;
    }
    LoadedMaterials materials;
    if (!load_materials_for("klemm report", materials_file, materials)) return 1;
    if (materials_file) report_options.options.materials_file = *materials_file;
    // The record as one case of `klemm calc` has it.
    CalcCase c;
    std::string file_name;
    if (files.size() == 2) {
        const std::string& file = files.front();
        if (!load_case_file(c, file)) {
            std::fprintf(stderr, "klemm report: %s\n", os::printable(c.unreadable).c_str());
            return 1;
        }
        file_name = fs::path(file).filename().string();
    }
    InputRecord& in = c.input;
    for (std::string_view s : settings) apply_setting(in, s);
    bool complete = false;
    const std::optional<ReportFailure> failure = write_report(render, in, file_name, files.back(), &complete, sizing,
                                                              report_options.options, materials.table);
    if (failure) {
        std::fprintf(stderr, "klemm report: %s\n", os::printable(failure->english()).c_str());
        return 1;
    }
    return complete ? 0 : 3;
}
