#pragma once
// The NAME=VALUE settings of `klemm calc`, checked as strictly as the forms
// and files would take them.
#include <stdexcept>
#include <string_view>

#include "record/record.h"

struct SettingError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Sets one input field; throws SettingError with a one-line message for an
// unknown name or a value the field cannot hold.
void apply_setting(InputRecord& r, std::string_view name_value);
