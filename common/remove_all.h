#pragma once

#include <QString>

// Removes count characters at the first occurrence of search, then searches
// again from the start, until no occurrence is left. search must not be empty
// and count must be at least 1. For a given search text the cost grows
// linearly with the text; a one-character search with count 1 is one pass.
QString RemoveAll(const QString& text, const QString& search, int count);
