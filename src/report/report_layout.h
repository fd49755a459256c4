#pragma once
// The report of a record as A4 pages of drawing operations.
#include "report/document.h"
#include "report/report_data.h"

namespace report {

Document layout_report(const ReportData& d);

}  // namespace report
