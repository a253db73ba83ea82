/*
 * Builds one JSON line for a call, hands it to the OnLine listeners and then, if there is a data
 * folder, appends it to the file. In the editor it does none of this.
 */
#include "Engine/Services/ServiceJournal.h"

#include <fstream>
#include <utility>

#include "Engine/Base/Json.h"
#include "Engine/Services/Platform.h"

namespace Furrow::Services {

void ServiceJournal::Write(std::string_view service, std::string_view call, std::string_view subject,
                           std::string_view json) {
    if (_platform.IsEditor) return;
    std::string line = fmt::format(R"({{"service":{},"call":{})", Json::Quote(service), Json::Quote(call));
    if (!subject.empty()) line += R"(,"name":)" + Json::Quote(subject);
    if (!json.empty()) line.append(R"(,"data":)").append(json);
    line += '}';
    OnLine.Raise(line);
    if (_platform.DataFolder.empty()) return;
    std::ofstream file(fmt::format("{}/{}", _platform.DataFolder, FileName), std::ios::app);
    file << line << std::endl;
    // Catches a failed open as well as a failed write, and warns once per journal.
    if (!file && !std::exchange(_hasWarned, true)) Log::Warning("Could not write {}", FileName);
}

} // namespace Furrow::Services
