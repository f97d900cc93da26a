#pragma once

#include "engine/prelude.h"
#include "shell/server/server_manager.h"

/// What the views that promote the maker's other apps have in common.
namespace MoreApp {

using Vorla::Module::Server::App;
using Vorla::Module::Server::Banner;
using Vorla::Module::Server::ServerManager;

/// The records, in order, without those of the running app.
template <class Record>
std::vector<Record> FilterThisApp(std::vector<Record> records) {
    std::erase_if(records,
                  [](const Record& record) { return record.package_name == ServerManager::PackageName(); });
    return records;
}

enum class Placement { Home, List, Banner };

/// Opens the app's store page, and tells the analytics and the service where it was tapped.
void OpenPromotedApp(const std::string& packageName, Placement placement);

/// Makes an entry from a template that holds a button, a text and an image named "Picture".
Node* CreateEntry(const Template& build, Node* parent, const std::string& packageName,
                  const std::string& imgUrl, const std::string& title, Action onClick);

/// Takes the nodes out of the layout at once, destroys them and empties the list.
void DestroyEntries(std::vector<Ref<Node>>& entries);

}  // namespace MoreApp
