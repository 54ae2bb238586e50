/*
 * Defines each category once, so that all code including the header shares the same category
 * objects.
 */
#include "Logging.h"

// Without the QtWarningMsg argument a category would start with debug and information output on as
// well.
Q_LOGGING_CATEGORY(dataLog, "quillbay.data", QtWarningMsg)
Q_LOGGING_CATEGORY(appLog, "quillbay.app", QtWarningMsg)
Q_LOGGING_CATEGORY(clerksLog, "quillbay.clerks", QtWarningMsg)
Q_LOGGING_CATEGORY(controlsLog, "quillbay.controls", QtWarningMsg)
Q_LOGGING_CATEGORY(printingLog, "quillbay.printing", QtWarningMsg)
Q_LOGGING_CATEGORY(shopLog, "quillbay.shop", QtWarningMsg)
Q_LOGGING_CATEGORY(customersLog, "quillbay.customers", QtWarningMsg)
Q_LOGGING_CATEGORY(inventoryLog, "quillbay.inventory", QtWarningMsg)
Q_LOGGING_CATEGORY(ticketsLog, "quillbay.tickets", QtWarningMsg)
Q_LOGGING_CATEGORY(scheduleLog, "quillbay.schedule", QtWarningMsg)
Q_LOGGING_CATEGORY(reportsLog, "quillbay.reports", QtWarningMsg)
Q_LOGGING_CATEGORY(counterLog, "quillbay.counter", QtWarningMsg)
