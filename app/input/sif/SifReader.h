#ifndef SIFREADER_H
#define SIFREADER_H

#include <string_view>
#include <vector>

#include "input/drawing/AttributeTable.h"
#include "input/edgelist/NamedNodes.h"
#include "input/text/LineFormatReader.h"

/// Reads Cytoscape's SIF: a line "SOURCE INTERACTION TARGET..." is an edge
/// from the source to each target, the interaction its "interaction"; a line
/// of one name is a lone node. As Cytoscape tells it: when the first line
/// holds a tab, fields are parted by tabs (and names may hold spaces),
/// otherwise by blanks.
class SifReader : public LineFormatReader {
public:
  explicit SifReader(GraphBuilder& builder);
  ~SifReader() override;


private:
  bool readLine(InputError& error) override;
  bool finish(InputError& error) override;

  NamedNodes _nodes;
  AttributeTable _table;
  AttributeTable::Attribute* _interaction = nullptr;
  std::vector<std::string_view> _fields;
  bool _separator_known = false;
  FieldSeparator _separator = FieldSeparator::Blanks;
};

#endif
