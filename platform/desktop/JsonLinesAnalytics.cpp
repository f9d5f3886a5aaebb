/*
 * Appends each valid analytics event to a text file as one line of JSON. The event is checked
 * first, then built as an object, and the file is opened, written and closed within the same call,
 * so no descriptor is held between events. A failure is logged and told to the caller through the
 * result.
 */
#include "platform/desktop/JsonLinesAnalytics.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <nlohmann/json.hpp>

#include "engine/Log.h"

namespace kestrava {

AnalyticsResult JsonLinesAnalytics::CustomEvent(std::string_view name,
                                                const std::vector<AnalyticsParameter>& parameters) {
    if (const std::string fault = FindAnalyticsEventFault(name, parameters); !fault.empty()) {
        Log::Warning("Analytics event refused: " + fault);
        return AnalyticsResult::InvalidEvent;
    }
    // The ordered variant keeps keys in the order they are inserted; the plain json type would
    // sort them by name.
    nlohmann::ordered_json event;
    event["event"] = std::string(name);
    event["parameters"] = nlohmann::ordered_json::array();
    for (const AnalyticsParameter& parameter : parameters) {
        nlohmann::ordered_json entry;
        entry["name"] = parameter.name;
        // get_if gives null when the value is not an int, and the other branch then reads it as a
        // string.
        if (const int* number = std::get_if<int>(&parameter.value)) {
            entry["kind"] = "integer";
            entry["value"] = *number;
        } else {
            entry["kind"] = "string";
            entry["value"] = std::get<std::string>(parameter.value);
        }
        event["parameters"].push_back(std::move(entry));
    }
    // One write of a whole line to a file opened for appending: a crash leaves whole lines only.
    const std::string line =
        event.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
    const int fd = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) {
        Log::Warning("Analytics event not recorded: cannot open " + path_ + ": " + std::strerror(errno));
        return AnalyticsResult::Failed;
    }
    const ssize_t written = ::write(fd, line.data(), line.size());
    // Saved before close, which may set errno itself.
    const int writeError = errno;
    ::close(fd);
    if (written != static_cast<ssize_t>(line.size())) {
        Log::Warning("Analytics event not recorded in " + path_ + ": " +
                     (written < 0 ? std::strerror(writeError) : "short write"));
        return AnalyticsResult::Failed;
    }
    return AnalyticsResult::Sent;
}

}  // namespace kestrava
