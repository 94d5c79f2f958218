#pragma once
#include <memory>
#include <string>

namespace engine {
class Host;
}

namespace gallery {

struct HostOptions {
    int width = 540;
    int height = 960;
    bool hidden = false;
    /// Time moves only in Frames(): repeatable screenshots.
    bool virtualClock = false;
    /// Empty: the renderer's choice (offscreen without a display).
    std::string videoDriver;
};

/// A host with a GL window, the UI and the developer GUI installed, as the game will have.
class GalleryHost {
  public:
    GalleryHost();
    ~GalleryHost();
    bool Start(const HostOptions& options, std::string* error);
    void Frames(int n);
    void RunUntilQuit();
    bool Screenshot(const std::string& path, std::string* error);
    engine::Host& host() { return *m_host; }

  private:
    std::unique_ptr<engine::Host> m_host;
};

}  // namespace gallery
