#pragma once
// A full demo installation for tests: generated once per test binary into a
// template folder and copied into a fresh temporary folder for each test.
#include <filesystem>
#include <string>
#include <vector>

#include "TestUtil.h"

namespace v3test {

// Loads the data set of the installation in `dir` in a state of its own and
// fails the current test for every rule it breaks, but for the rules named in
// `gebrochen` (Befund::regel). A data set that does not load is left to the
// test that damaged it.
void ErwarteKeinenBefund(const std::filesystem::path& dir, const std::vector<std::string>& gebrochen = {});

class DemoInstallation {
public:
    DemoInstallation();  // a fresh copy of the demo installation (seed 1)
    // At its end every test on a demo copy checks the data set it leaves
    // (ErwarteKeinenBefund), so that no editor or command writes a data set
    // that breaks a rule.
    ~DemoInstallation();
    // A test that breaks a rule on purpose says which (Befund::regel).
    void BrichtRegel(const std::string& regel) { gebrochen_.push_back(regel); }
    // A test that damages the files on purpose, beyond any rule, checks nothing at its end.
    void Beschaedigt() { pruefen_ = false; }
    const std::filesystem::path& path() const { return dir_.path(); }
    std::filesystem::path Data(const std::string& name) const { return dir_.path() / "DATA.V3" / name; }

private:
    RamDir dir_;
    std::vector<std::string> gebrochen_;
    bool pruefen_ = true;
};

}  // namespace v3test
