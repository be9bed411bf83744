#pragma once
// Stand-in for the app-analytics SDK. Events and user properties are written to the log and
// appended, one JSON object a line, to "analytics_events.jsonl" in the data folder, so tests and
// people can read what the game reported. Collection is on until switched off; while it is off
// nothing is recorded. Names the real service would reject (not 1-40 letters, digits or
// underscores starting with a letter; 24 for user properties) are dropped with a warning, as the
// real service drops them.
// Main thread only.
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Runtime.h"

namespace engine {

struct AnalyticsParameter {
    std::string name;
    std::variant<int64_t, double, std::string> value;

    AnalyticsParameter(std::string n, int64_t v) : name(std::move(n)), value(v) {}
    AnalyticsParameter(std::string n, int v) : name(std::move(n)), value(int64_t(v)) {}
    AnalyticsParameter(std::string n, double v) : name(std::move(n)), value(v) {}
    AnalyticsParameter(std::string n, std::string v) : name(std::move(n)), value(std::move(v)) {}
    AnalyticsParameter(std::string n, const char* v) : name(std::move(n)), value(std::string(v)) {}
};

struct AnalyticsRecord {
    enum class Kind { Event, UserProperty } kind;
    std::string name;
    std::vector<AnalyticsParameter> parameters;  // events
    std::string value;                           // user properties
};

class AnalyticsService : public Service {
public:
    static constexpr const char* kFileName = "analytics_events.jsonl";

    void setAnalyticsCollectionEnabled(bool on) { collection_ = on; }
    bool collectionEnabled() const { return collection_; }

    void logEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters = {});
    void setUserProperty(std::string_view name, std::string_view value);

    // What this run recorded, in order.
    const std::vector<AnalyticsRecord>& records() const { return records_; }
    std::vector<std::string> eventNames() const;
    std::string filePath() const;

    static bool isValidName(std::string_view name, size_t maxLength = 40);

private:
    void append(const std::string& line);
    bool collection_ = true;
    std::vector<AnalyticsRecord> records_;
    bool appendFailed_ = false;
};

}  // namespace engine
