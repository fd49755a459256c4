// The page's functions the program calls (page_contract.cpp, os/decimal.cpp),
// declared to closure, which optimises the program's JavaScript: it keeps
// these names as they are, since the page's scripts stay apart from it.
/** @externs */

var klemmPage = {};
klemmPage.show = function (rgba) {};
klemmPage.tone = function (hz) {};
klemmPage.waiting = function (count, column, row) {};
klemmPage.wait = function (ms) {};
klemmPage.saveFiles = function () {};
klemmPage.filesBusy = function () {};
klemmPage.storeFile = function (path) {};
klemmPage.storeState = function (ticket) {};
klemmPage.printJob = function (bytes) {};
klemmPage.programEnded = function (message) {};
klemmPage.message = function (de, en) {};

var klemmDecimal = {};
klemmDecimal.toFloat = function (literal) {};
