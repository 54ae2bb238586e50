#pragma once

#include <QLoggingCategory>

// The program's logging categories, one for each folder of the house. Warnings are on;
// information and debug output are off until asked for: QT_LOGGING_RULES="quillbay.*.info=true"
// tells what the program does (the shop opened, tickets finalized, documents printed), and
// "quillbay.data.debug=true" shows each statement with its time. Bound values are never logged:
// they may be a clerk's secret or a customer's details.
Q_DECLARE_LOGGING_CATEGORY(dataLog)      // quillbay.data: statements, connections
Q_DECLARE_LOGGING_CATEGORY(appLog)       // quillbay.app: start-up, command-line steps
Q_DECLARE_LOGGING_CATEGORY(clerksLog)    // quillbay.clerks: sign-in, approvals
Q_DECLARE_LOGGING_CATEGORY(controlsLog)  // quillbay.controls
Q_DECLARE_LOGGING_CATEGORY(printingLog)  // quillbay.printing: print runs, pages
Q_DECLARE_LOGGING_CATEGORY(shopLog)      // quillbay.shop
Q_DECLARE_LOGGING_CATEGORY(customersLog) // quillbay.customers
Q_DECLARE_LOGGING_CATEGORY(inventoryLog) // quillbay.inventory
Q_DECLARE_LOGGING_CATEGORY(ticketsLog)   // quillbay.tickets: finalizing, returns
Q_DECLARE_LOGGING_CATEGORY(scheduleLog)  // quillbay.schedule
Q_DECLARE_LOGGING_CATEGORY(reportsLog)   // quillbay.reports: searches, reports
Q_DECLARE_LOGGING_CATEGORY(counterLog)   // quillbay.counter
