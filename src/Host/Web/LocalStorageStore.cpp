/*
 * Fills the buffered store from the page once, when it is made, and sends changes back as one JSON
 * object.
 */
#include "Host/Web/LocalStorageStore.h"

#include "Engine/Base/Json.h"
#include "Host/Web/Browser.h"

namespace Furrow::Host {

LocalStorageStore::LocalStorageStore() {
    // `value` throws when the page gives no string.
    const Json stored = Json::Parse(Browser::Call("readStore").value());
    for (const JsonMember& entry : stored.Members()) _stored[entry.Name] = entry.Value.AsString();
}

Services::FlushResult LocalStorageStore::Write(const Entries& changes) {
    std::string members;
    for (const auto& [key, value] : changes) {
        members += (members.empty() ? "" : ",") + Json::Quote(key) + ":" + Json::Quote(value);
    }
    // A string from the page becomes the failure; none means success.
    return {Browser::Call("writeStore", "{" + members + "}")};
}

} // namespace Furrow::Host
