#pragma once

#include "Engine/Services/ServiceJournal.h"
#include "Support/GameTest.h"

namespace Furrow {

/// The game as on a phone: it talks to the stand-ins for ads, the store and analytics, and shows no fake windows.
class DeviceTest : public GameTest {
protected:
    using GameTest::GameTest;

    /// `prepare` can set the stand-ins up before the game first calls them, in this run and after each restart.
    void StartOnDevice(const std::function<void(GameRun&)>& prepare = {}) {
        Playtest::Setup setup;
        setup.Platform.IsEditor = false;
        setup.BeforeStart = [this, prepare](GameRun& run) {
            auto& journal = run.Resolve<Services::ServiceJournal>();
            _lines = journal.OnLine.Connect([this](const std::string& line) { Journal.push_back(line); });
            if (prepare) prepare(run);
        };
        Game.Start(setup);
    }

    /// The parameters of each event with that name that has been reported, as JSON.
    std::vector<std::string> Reported(std::string_view event) const {
        const std::string start =
            fmt::format(R"({{"service":"AppMetrica","call":"ReportEvent","name":"{}","data":)", event);
        std::vector<std::string> found;
        for (const std::string& line : Journal) {
            if (line.starts_with(start)) found.push_back(line.substr(start.size(), line.size() - start.size() - 1));
        }
        return found;
    }

    std::vector<std::string> Journal;

private:
    Subscription _lines;
};

} // namespace Furrow
