/*
 * Writes each direct call into the recording first and then makes it on the inner session, so a
 * call that throws is on the tape as well.
 */
#include "app/replay/RecordingSession.h"

#include "app/replay/ReplayRecorder.h"

namespace app {

void RecordingSession::SetField(const std::string& path, const nlohmann::json& value) {
    m_recorder.Action(TapeEvent::Action::Set, {path, value.dump()});
    m_inner.SetField(path, value);
}

std::optional<std::string> RecordingSession::SteerAds(const std::string& field, const std::string& value) {
    m_recorder.Action(TapeEvent::Action::Ads, {field, value});
    return m_inner.SteerAds(field, value);
}

std::optional<std::string> RecordingSession::Cheat(const std::string& text,
                                                   const std::vector<std::string>& args) {
    // One flat list, the text first: Cheat("a", {"b", "c"}) is recorded as a, b, c, and the player
    // splits it again after the first word.
    std::vector<std::string> words{text};
    words.insert(words.end(), args.begin(), args.end());
    m_recorder.Action(TapeEvent::Action::Cheat, std::move(words));
    return m_inner.Cheat(text, args);
}

}  // namespace app
