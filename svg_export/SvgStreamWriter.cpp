/*
 * Keeps a reference to the caller's stream, which must outlive this writer.
 */
#include "SvgStreamWriter.h"

SvgStreamWriter::SvgStreamWriter(QXmlStreamWriter& writer) : _writer(writer), _words(SvgWords::qtexts()) {}
