#pragma once
// What `klemm calc` prints: the inputs by name, what was computed and why the
// calculation stopped, as one JSON document or as text for a reader.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "calc/berechnung.h"
#include "record/record.h"
#include "record/results.h"

// Which results were computed.
struct Computed {
    bool clamp1 = false;
    bool clamps2to5 = false;
};

// {"input": {...}, "result": {...}, "errors": [...]}, numbers as the shortest
// decimal that reads back to the value in its own type.
nlohmann::ordered_json calc_document(const InputRecord& in, const ResultRecord& res, Computed computed,
                                     const std::vector<CalcError>& errors);

// The document with one line for each part.
std::string json_text(const nlohmann::ordered_json& document);
// The same content as aligned "NAME value" lines under "input:", "result:"
// and, if any, "errors:" and "warnings:".
std::string readable_text(const nlohmann::ordered_json& document);
