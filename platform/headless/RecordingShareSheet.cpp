/*
 * Writes each share request as one call line, keeps a copy of it, and decides how its sheet ends.
 * The sheet fails at once, waits in a queue for Complete(), or gets the scripted result
 * immediately; all three ways end in Answer, which picks the app name to report.
 */
#include "platform/headless/RecordingShareSheet.h"

namespace kestrava {
namespace {

// Empty values are left out, and the comma is skipped right after the opening bracket: a subject
// "Hi" and a text "Yo" give "Share(subject=Hi, text=Yo". The line must not be empty, as back() is
// read.
void AddField(std::string& line, std::string_view name, const std::string& value) {
    if (value.empty()) {
        return;
    }
    if (line.back() != '(') {
        line += ", ";
    }
    line += std::string(name) + "=" + value;
}

}  // namespace

void RecordingShareSheet::Share(const ShareRequest& request, ShareCallback onResult) {
    std::string line = "Share(";
    AddField(line, "subject", request.subject);
    AddField(line, "text", request.text);
    AddField(line, "url", request.url);
    if (!request.files.empty()) {
        std::string files = "[";
        for (const std::string& file : request.files) {
            // The list starts as "[", so the first file gets no comma: "[a.png,b.png]".
            files += (files.size() > 1 ? "," : "") + file;
        }
        AddField(line, "files", files + "]");
    }
    AddField(line, "targetApp", request.targetApp);
    Record(line + ")");
    requests_.push_back(request);

    OpenSheet sheet{std::move(onResult), request.targetApp};
    // Checked before holding, so a missing target app fails at once and never enters the queue.
    if (!request.targetApp.empty() && installed_.count(request.targetApp) == 0) {
        Answer(sheet, ShareResult::Failed, {});  // no such app to share to
    } else if (hold_) {
        open_.push_back(std::move(sheet));
    } else {
        Answer(sheet, result_, chosenApp_);
    }
}

bool RecordingShareSheet::TargetAppExists(std::string_view packageId) {
    Record("TargetAppExists(" + std::string(packageId) + ")");
    return installed_.find(packageId) != installed_.end();
}

void RecordingShareSheet::SetAppInstalled(const std::string& packageId, bool installed) {
    if (installed) {
        installed_.insert(packageId);
    } else {
        installed_.erase(packageId);
    }
}

void RecordingShareSheet::SetResult(ShareResult result, std::string chosenApp) {
    result_ = result;
    chosenApp_ = std::move(chosenApp);
}

// Uses the result set by now, not the one in force when the sheet was opened.
bool RecordingShareSheet::Complete() { return Complete(result_, chosenApp_); }

bool RecordingShareSheet::Complete(ShareResult result, const std::string& chosenApp) {
    if (open_.empty()) {
        return false;
    }
    // Taken off the list first: the callback may open another sheet.
    OpenSheet sheet = std::move(open_.front());
    open_.pop_front();
    Answer(sheet, result, chosenApp);
    return true;
}

void RecordingShareSheet::Answer(OpenSheet& sheet, ShareResult result, const std::string& chosenApp) {
    if (sheet.onResult) {
        // A successful share to a named target reports that target, whatever app was scripted.
        // Without a target, or with another result, the given chosenApp is passed on.
        sheet.onResult(
            result, sheet.targetApp.empty() || result != ShareResult::Shared ? chosenApp : sheet.targetApp);
    }
}

}  // namespace kestrava
