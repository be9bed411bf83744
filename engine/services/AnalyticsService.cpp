/*
 * Checks each reported event or user property, keeps it in memory and appends it to a file as one
 * JSON line. Both entry points follow the same path: the collection switch, the name check, the
 * debug log, the in-memory record, then the append. The record is added before the disk is
 * touched, so a failed write still leaves it readable through records().
 */
#include "engine/services/AnalyticsService.h"

#include <cctype>
#include <chrono>
#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace engine {

bool AnalyticsService::isValidName(std::string_view name, size_t maxLength) {
    if (name.empty() || name.size() > maxLength) return false;
    // The cast matters because the character functions are undefined for negative values, which a
    // plain char can hold for non-ASCII bytes.
    if (!std::isalpha(static_cast<unsigned char>(name.front()))) return false;
    for (char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
    return true;
}

std::string AnalyticsService::filePath() const { return Application::persistentDataPath() + "/" + kFileName; }

std::vector<std::string> AnalyticsService::eventNames() const {
    std::vector<std::string> names;
    for (auto& r : records_)
        if (r.kind == AnalyticsRecord::Kind::Event) names.push_back(r.name);
    return names;
}

// Invalid UTF-8 in a caller's text must not make the writer throw.
static std::string dumpSafe(const nlohmann::json& j) {
    // An indent of -1 keeps the whole object on one line, which the one-object-a-line file depends
    // on.
    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

static double nowSeconds() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

void AnalyticsService::logEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) {
    if (!collection_) return;
    if (!isValidName(name)) {
        Log::warning("Analytics: dropped an event with an invalid name: " + std::string(name));
        return;
    }
    nlohmann::json params = nlohmann::json::object();
    // Each variant alternative keeps its own JSON type, so an integer is written as a number and a
    // string in quotes. A repeated parameter name overwrites the earlier value here, while the
    // in-memory record keeps both.
    for (auto& p : parameters) std::visit([&](const auto& v) { params[p.name] = v; }, p.value);
    nlohmann::json line = {{"time", nowSeconds()}, {"type", "event"}, {"name", name}, {"params", params}};
    Log::debug("Analytics event: " + std::string(name) + (parameters.empty() ? "" : " " + dumpSafe(params)));
    records_.push_back({AnalyticsRecord::Kind::Event, std::string(name), parameters, {}});
    append(dumpSafe(line));
}

void AnalyticsService::setUserProperty(std::string_view name, std::string_view value) {
    if (!collection_) return;
    if (!isValidName(name, 24)) {
        Log::warning("Analytics: dropped a user property with an invalid name: " + std::string(name));
        return;
    }
    nlohmann::json line = {{"time", nowSeconds()}, {"type", "user_property"}, {"name", name}, {"value", value}};
    Log::debug("Analytics user property: " + std::string(name) + " = " + std::string(value));
    records_.push_back({AnalyticsRecord::Kind::UserProperty, std::string(name), {}, std::string(value)});
    append(dumpSafe(line));
}

void AnalyticsService::append(const std::string& line) {
    // An append-only record: each line goes out in one write, so a crash can only lose the tail,
    // and a tail cut off by an earlier crash is ended before the next line.
    std::string error;
    if (Files::appendLine(filePath(), line, &error)) {
        // A success re-arms the warning: for the results fail, fail, succeed, fail, only the first
        // and last failures are logged.
        appendFailed_ = false;
    } else if (!appendFailed_) {
        appendFailed_ = true;  // once until it works again, not once per event
        Log::warning("Analytics: " + error + "; events are not kept on disk");
    }
}

}  // namespace engine
