#pragma once
#include <sstream>
#include <string>
#include <vector>

namespace test {

/// The bodies of the fenced blocks of a Markdown text whose fence names `language`
/// ("```scenario"), in order.
inline std::vector<std::string> FencedBlocks(const std::string& markdown, const std::string& language) {
    std::vector<std::string> blocks;
    std::istringstream in(markdown);
    std::string line, body;
    bool inside = false;
    while (std::getline(in, line)) {
        if (!inside && line == "```" + language) {
            inside = true;
            body.clear();
        } else if (inside && line.rfind("```", 0) == 0) {
            inside = false;
            blocks.push_back(body);
        } else if (inside) {
            body += line + "\n";
        }
    }
    return blocks;
}

}  // namespace test
