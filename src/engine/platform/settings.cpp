#include "engine/platform/settings.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace engine::platform {

std::string_view ToString(OutcomeKind kind) {
    switch (kind) {
        case OutcomeKind::Success:
            return "success";
        case OutcomeKind::Cancel:
            return "cancel";
        case OutcomeKind::Failure:
            return "failure";
    }
    return "unknown";
}

std::string Outcome::Value(const std::string& key, std::string fallback) const {
    const auto it = values.find(key);
    return it == values.end() ? std::move(fallback) : it->second;
}

Outcome Outcome::Success(std::map<std::string, std::string> values, int delayFrames) {
    Outcome o;
    o.values = std::move(values);
    o.delayFrames = delayFrames;
    return o;
}

Outcome Outcome::Cancel(int delayFrames) {
    Outcome o;
    o.kind = OutcomeKind::Cancel;
    o.delayFrames = delayFrames;
    return o;
}

Outcome Outcome::Failure(int code, std::string text, int delayFrames) {
    Outcome o;
    o.kind = OutcomeKind::Failure;
    o.code = code;
    o.text = std::move(text);
    o.delayFrames = delayFrames;
    return o;
}

const std::vector<std::string_view>& Settings::Operations() {
    // Never destroyed: stand-ins may be asked about during exit.
    static const auto* names = new std::vector<std::string_view>{
        "GamesService.Authenticate",
        "AccountSignIn.SignIn",
        "VendorSignIn.CredentialState",
        "VendorSignIn.SignIn",
        "VendorGameIdentity.Authenticate",
        "VendorGameIdentity.VerifyIdentity",
        "RewardedAd.Load",
        "RewardedAd.Show",
        "RewardedPlacements.Initialize",
        "RewardedPlacements.Show",
        "AppServices.CheckDependencies",
        "Push.Token",
        "Push.DeleteToken",
    };
    return *names;
}

bool Settings::IsOperation(std::string_view name) {
    const auto& ops = Operations();
    return std::find(ops.begin(), ops.end(), name) != ops.end();
}

void Settings::Set(std::string_view operation, Outcome outcome) {
    if (!IsOperation(operation))
        throw std::invalid_argument("unknown platform operation \"" + std::string(operation) + "\"");
    outcome.delayFrames = std::max(0, outcome.delayFrames);
    outcomes_[std::string(operation)] = std::move(outcome);
}

Outcome Settings::Get(std::string_view operation) const {
    const auto it = outcomes_.find(operation);
    if (it != outcomes_.end()) return it->second;
    Outcome o;
    o.delayFrames = defaultDelay_;
    return o;
}

void Settings::Reset(std::string_view operation) {
    const auto it = outcomes_.find(operation);
    if (it != outcomes_.end()) outcomes_.erase(it);
}

void Settings::Clear() {
    outcomes_.clear();
    defaultDelay_ = 1;
    android_ = true;
}

void Settings::SetDefaultDelay(int frames) {
    defaultDelay_ = std::max(0, frames);
}

namespace {

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

bool ParseInt(std::string_view s, int& out) {
    const auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && ptr == s.data() + s.size();
}

bool ParseBool(std::string_view s, bool& out) {
    if (s == "true")
        out = true;
    else if (s == "false")
        out = false;
    else
        return false;
    return true;
}

// Splits "kind k=v k2="quoted value"" into words; false on an unterminated quote.
bool Words(std::string_view s, std::vector<std::string>& words, std::string& error) {
    std::size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
        if (i >= s.size()) break;
        std::string word;
        bool closed = true;
        while (i < s.size() && s[i] != ' ' && s[i] != '\t') {
            if (s[i] == '"') {
                closed = false;
                ++i;
                while (i < s.size()) {
                    if (s[i] == '\\' && i + 1 < s.size()) {
                        word += s[i + 1];
                        i += 2;
                    } else if (s[i] == '"') {
                        ++i;
                        closed = true;
                        break;
                    } else {
                        word += s[i++];
                    }
                }
                if (!closed) {
                    error = "unterminated quote";
                    return false;
                }
            } else {
                word += s[i++];
            }
        }
        words.push_back(std::move(word));
    }
    return true;
}

}  // namespace

bool Settings::Parse(std::string_view text, std::string& error) {
    Settings next = *this;
    int lineNo = 0;
    std::size_t pos = 0;
    while (pos <= text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        ++lineNo;
        // A '#' outside quotes starts a comment.
        bool quoted = false;
        for (std::size_t i = 0; i < line.size(); ++i) {
            if (line[i] == '\\' && quoted) {
                ++i;
            } else if (line[i] == '"') {
                quoted = !quoted;
            } else if (line[i] == '#' && !quoted) {
                line = line.substr(0, i);
                break;
            }
        }
        line = Trim(line);
        if (line.empty()) continue;
        auto fail = [&](const std::string& why) {
            error = "line " + std::to_string(lineNo) + ": " + why;
            return false;
        };
        const auto eq = line.find('=');
        if (eq == std::string_view::npos) return fail("expected \"name = value\"");
        const std::string_view name = Trim(line.substr(0, eq));
        const std::string_view rest = Trim(line.substr(eq + 1));
        if (name == "android") {
            bool b;
            if (!ParseBool(rest, b)) return fail("android takes true or false");
            next.android_ = b;
            continue;
        }
        if (name == "default.delay") {
            int d;
            if (!ParseInt(rest, d) || d < 0) return fail("default.delay takes a frame count >= 0");
            next.defaultDelay_ = d;
            continue;
        }
        if (!IsOperation(name)) return fail("unknown operation \"" + std::string(name) + "\"");
        std::vector<std::string> words;
        std::string wordError;
        if (!Words(rest, words, wordError)) return fail(wordError);
        if (words.empty()) return fail("missing outcome (success, cancel or failure)");
        Outcome o;
        o.delayFrames = next.defaultDelay_;
        if (words[0] == "success")
            o.kind = OutcomeKind::Success;
        else if (words[0] == "cancel")
            o.kind = OutcomeKind::Cancel;
        else if (words[0] == "failure")
            o.kind = OutcomeKind::Failure;
        else
            return fail("unknown outcome \"" + words[0] + "\"");
        for (std::size_t i = 1; i < words.size(); ++i) {
            const auto weq = words[i].find('=');
            if (weq == std::string::npos || weq == 0)
                return fail("expected key=value, got \"" + words[i] + "\"");
            const std::string key = words[i].substr(0, weq);
            const std::string value = words[i].substr(weq + 1);
            if (key == "delay") {
                if (!ParseInt(value, o.delayFrames) || o.delayFrames < 0)
                    return fail("delay takes a frame count >= 0");
            } else if (key == "code") {
                if (!ParseInt(value, o.code)) return fail("code takes an integer");
            } else if (key == "text") {
                o.text = value;
            } else {
                o.values[key] = value;
            }
        }
        next.outcomes_[std::string(name)] = std::move(o);
    }
    *this = std::move(next);
    return true;
}

bool Settings::LoadFile(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot read " + file.string();
        return false;
    }
    std::ostringstream s;
    s << in.rdbuf();
    if (!Parse(s.str(), error)) {
        error = file.string() + ": " + error;
        return false;
    }
    return true;
}

}  // namespace engine::platform
