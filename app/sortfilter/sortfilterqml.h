#pragma once

// The QML module "SortFilterProxyModel" 0.2 that the pages import.
namespace SortFilterQml {

// Registers the module's types; call before an engine loads a page. Calling
// again does nothing.
void registerTypes();

} // namespace SortFilterQml
