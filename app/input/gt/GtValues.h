#ifndef GTVALUES_H
#define GTVALUES_H

#include <cstdint>
#include <string>

#include "GraphToolTypes.h"

class GtBytes;

/// The values of graph-tool's property maps in a .gt file: each checked to
/// be there whole, then read as the text that graph-tool's GraphML writer
/// makes of it, so that both files of a graph give the same values.
namespace gt_values {

/// Passes over one value of the type, checking that the file holds it
/// whole; false with the fault.
bool pass(GtBytes& in, const graph_tool_types::Type& type);

/// Reads one value that pass() checked, as its text: integers in decimals,
/// numbers as C's %.17g, vectors' items joined by ", " (with graph-tool's
/// ",\ " for that pair within a string), a Python object's pickle in base64.
void text(GtBytes& in, const graph_tool_types::Type& type, std::string& text);

}  // namespace gt_values

#endif
