/*
 * Turns a running game into a recording file: Begin writes the head and the data files and then
 * hooks into the frames, and Finish or the destructor takes the hooks out and closes the file.
 * Notices and actions wait in m_pending until OnInput bundles them with the frame's time and input
 * into a TapeFrame; web answers join the frame noted last. Frames gather in m_frames, and Flush
 * writes them as one section. The first error stays in m_error and stops later writing, so what
 * goes wrong after Begin comes out in Finish.
 */
#include "app/replay/ReplayRecorder.h"

#include <fcntl.h>
#include <unistd.h>
#include <algorithm>

#include "app/StateDump.h"
#include "app/replay/DataSnapshot.h"
#include "app/replay/TapeFormat.h"
#include "engine/input/Input.h"
#include "engine/platform/Crypto.h"
#include "engine/platform/DataDir.h"
#include "engine/platform/SafeFile.h"
#include "engine/platform/WebRequest.h"
#include "engine/render/Renderer.h"
#include "engine/time/Clock.h"
#include "engine/time/FrameTap.h"

namespace app {
namespace {

// About ten seconds of a window's frames go to the file at a time.
constexpr std::size_t FRAMES_PER_WRITE = 600;

// Settings that name a place or a command on the recording machine: a replay never uses them.
constexpr const char* MACHINE_SETTINGS[] = {"app.dataDir", "app.assets", "http.caFile", "ui.fontDir",
                                            "url.opener"};

using Kind = TapeEvent::Kind;
using Slot = TapeEvent::Slot;

// The slot stays at its default, Poll, which suits keys and text: they come with a frame's poll.
TapeEvent Word(Kind kind, std::uint8_t code, std::string word) {
    TapeEvent e;
    e.kind = kind;
    e.code = code;
    e.words.push_back(std::move(word));
    return e;
}

}  // namespace

// Erasing a key that is absent does nothing, so settings that were not given need no check. Keys
// match exactly: a new setting that holds a path or a secret is recorded until it joins one of the
// two lists.
std::map<std::string, std::string> ReplayRecorder::KeptSettings(
    const std::map<std::string, std::string>& all) {
    std::map<std::string, std::string> kept = all;
    for (const char* key : MACHINE_SETTINGS) kept.erase(key);
    for (const char* key : SECRET_SETTINGS) kept.erase(key);
    return kept;
}

// Answers for the secrets alone: "app.dataDir" gives false here, though KeptSettings drops it too.
bool ReplayRecorder::IsSecretSetting(std::string_view key) {
    return std::find(std::begin(SECRET_SETTINGS), std::end(SECRET_SETTINGS), key) !=
           std::end(SECRET_SETTINGS);
}

engine::Result<std::unique_ptr<ReplayRecorder>> ReplayRecorder::Begin(const std::string& path,
                                                                      TapeHeader header) {
    using R = engine::Result<std::unique_ptr<ReplayRecorder>>;
    // Taken before the open below truncates `path`, so a failed snapshot leaves an older recording
    // as it was.
    engine::Result<std::vector<TapeFile>> files = DataSnapshot::Take(engine::DataDir());
    if (!files) return R::Failure("--record " + path + ": " + files.Error());
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return R::Failure("--record " + path + ": cannot create the file");
    // The recorder owns fd from here on: the failure return below closes it through the
    // destructor.
    std::unique_ptr<ReplayRecorder> recorder(new ReplayRecorder(path, fd));
    // The head already tells the starting size, so OnInput adds a Screen event only once the size
    // differs from it.
    recorder->m_width = header.width;
    recorder->m_height = header.height;
    recorder->Write(TapeFormat::Start() + TapeFormat::Head(header));
    for (const TapeFile& f : *files) recorder->Write(TapeFormat::File(f));
    // Write returns nothing; a failure in any write above shows up here, before the hooks go in.
    if (!recorder->m_error.empty()) return R::Failure(recorder->m_error);
    recorder->InstallTap();
    return recorder;
}

ReplayRecorder::ReplayRecorder(std::string path, int fd) : m_path(std::move(path)), m_fd(fd) {}

// The hooks hold a bare `this`, so they go before the members do. Without a Finish the frames left
// are still written, but no end section, and the tape then reads as a run cut short.
ReplayRecorder::~ReplayRecorder() {
    engine::FrameTap::Remove();
    engine::WebRequest::ObserveAnswers(nullptr);
    Flush();
    if (m_fd >= 0) ::close(m_fd);
}

void ReplayRecorder::InstallTap() {
    engine::FrameTap tap;
    tap.poll = [this] {
        // The frame before is whole now, its web answers included.
        if (m_frames.size() >= FRAMES_PER_WRITE) Flush();
        // Lets OnNotice tell a notice raised by the window's poll from one the game raises later
        // in the same frame.
        m_inPoll = true;
        engine::Renderer::PollEvents();
        m_inPoll = false;
    };
    tap.input = [this] { OnInput(); };
    tap.notice = [this](engine::Notice notice) {
        const engine::FrameTap* current = engine::FrameTap::Current();
        OnNotice(int(notice), current && current->inFrame);
    };
    engine::FrameTap::Install(std::move(tap));
    // Answers complete while the frame's queue is drained, after its input was noted.
    engine::WebRequest::ObserveAnswers([this](const engine::WebRequest& r) {
        OnAnswer(std::uint32_t(r.Serial()), r.status, r.body, r.error);
    });
}

// The answer belongs to the frame that OnInput pushed last, so there must be one. A body over the
// limit ends the recording, as the game would see other data in the replay, while an error text is
// merely cut to the limit.
void ReplayRecorder::OnAnswer(std::uint32_t serial, int status, const std::string& body,
                              const std::string& error) {
    if (m_frames.empty()) return Fail("a web answer before the first frame");
    if (body.size() > TapeFormat::MAX_BODY_BYTES) return Fail("a web answer's body passes 1 MiB");
    TapeEvent e;
    e.kind = Kind::Web;
    e.serial = serial;
    e.status = status;
    e.words = {body, error.substr(0, TapeFormat::MAX_WORD_BYTES)};
    m_frames.back().events.push_back(std::move(e));
    if (m_frames.back().events.size() > TapeFormat::MAX_EVENTS_PER_FRAME)
        Fail("more than 4096 inputs in one frame");
}

void ReplayRecorder::OnNotice(int notice, bool inFrame) {
    // The game's own notices come again in the replay by themselves.
    if (inFrame && !m_inPoll) return;
    // Kept until the next OnInput, or for the end section if no frame follows. The slot records
    // whether it came before the clock moved or during the poll.
    TapeEvent e;
    e.kind = Kind::Notice;
    e.slot = m_inPoll ? Slot::Poll : Slot::Between;
    e.code = std::uint8_t(notice);
    m_pending.push_back(std::move(e));
}

void ReplayRecorder::Action(TapeEvent::Action action, std::vector<std::string> words) {
    TapeEvent e;
    e.kind = Kind::Action;
    e.slot = Slot::Between;
    e.code = std::uint8_t(action);
    e.words = std::move(words);
    // The same bounds as ReadAction has in the decoder, which refuses an action without arguments
    // too.
    if (e.words.empty() || e.words.size() > TapeFormat::MAX_WORDS)
        return Fail("an action with too many arguments");
    for (const std::string& w : e.words)
        if (w.size() > TapeFormat::MAX_WORD_BYTES) return Fail("an action's argument passes 64 KiB");
    m_pending.push_back(std::move(e));
}

// Closes one frame. Events go in as pending ones first, then screen, pointers, keys and text, and
// a replay meets them in that order. A frame that breaks a limit is not stored, and the recording
// stops there.
void ReplayRecorder::OnInput() {
    TapeFrame frame;
    frame.time = engine::Clock::Current().RealSeconds();
    // The swap also empties m_pending, so no event lands in two frames.
    frame.events.swap(m_pending);
    const int width = engine::Renderer::screenWidth(), height = engine::Renderer::screenHeight();
    if (width != m_width || height != m_height) {
        TapeEvent e;
        e.kind = Kind::Screen;
        e.width = m_width = width;
        e.height = m_height = height;
        frame.events.push_back(std::move(e));
    }
    for (const engine::PointerEvent& p : engine::Input::pointerEvents()) {
        TapeEvent e;
        e.kind = Kind::Pointer;
        e.code = std::uint8_t(p.phase);
        e.x = p.position.x;
        e.y = p.position.y;
        frame.events.push_back(std::move(e));
    }
    for (const engine::KeyEvent& k : engine::Input::keyEvents())
        frame.events.push_back(Word(Kind::Key, k.down ? 1 : 0, k.key));
    if (!engine::Input::inputString().empty())
        frame.events.push_back(Word(Kind::Text, 0, engine::Input::inputString()));
    if (frame.events.size() > TapeFormat::MAX_EVENTS_PER_FRAME)
        return Fail("more than 4096 inputs in one frame");
    // Looking at the first word is enough: keys and text have just one, and Action has checked all
    // of its own.
    for (const TapeEvent& e : frame.events)
        if (!e.words.empty() && e.words[0].size() > TapeFormat::MAX_WORD_BYTES)
            return Fail("more than 64 KiB typed in one frame");
    if (frame.time > TapeFormat::MAX_SECONDS) return Fail("the run passed the longest recording");
    m_frames.push_back(std::move(frame));
}

// After an error the frames stay unwritten, so m_written counts only frames that were handed to
// Write.
void ReplayRecorder::Flush() {
    if (m_frames.empty() || !m_error.empty()) return;
    Write(TapeFormat::Frames(m_frames));
    m_written += std::int64_t(m_frames.size());
    m_frames.clear();
}

void ReplayRecorder::Write(const std::string& bytes) {
    if (!m_error.empty() || m_fd < 0) return;
    if (!engine::WriteAll(m_fd, bytes)) Fail("cannot write the file");
}

void ReplayRecorder::Fail(const std::string& why) {
    // The file keeps what was written whole; nothing more is added.
    if (m_error.empty()) m_error = "--record " + m_path + ": " + why;
}

engine::Status ReplayRecorder::Finish(const GameSession& session) {
    // The order matters: without hooks nothing new arrives, Flush then brings m_written up to the
    // final count, and only then can the end section name it. The decoder refuses a tape whose
    // count differs.
    engine::FrameTap::Remove();
    engine::WebRequest::ObserveAnswers(nullptr);
    Flush();
    TapeEnd end;
    end.frames = m_written;
    end.stateDigest = engine::Crypto::Md5Hex(BuildState(session).dump(2));
    end.logs = DataSnapshot::LogDigests(engine::DataDir());
    // What is still in m_pending came after the last frame and becomes the tape's trailing events.
    Write(TapeFormat::End(m_pending, end));
    m_pending.clear();
    if (m_fd >= 0) {
        // A close can report a write error that came late, so its result counts as well. The -1
        // keeps the destructor from closing the descriptor again.
        if (::close(m_fd) != 0) Fail("cannot write the file");
        m_fd = -1;
    }
    return m_error.empty() ? engine::Status() : engine::Status::Failure(m_error);
}

}  // namespace app
