#include "record/record.h"

#include "record/results.h"

// The one instance of each record, zeroed at program start.
InputRecord input;
ResultRecord result;
