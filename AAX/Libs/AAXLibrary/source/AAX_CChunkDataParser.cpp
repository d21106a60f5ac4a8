// Placeholder bodies of AAX_CChunkDataParser so that the AAX edition links. The full class
// replaces this file.
#include "AAX_CChunkDataParser.h"

AAX_CChunkDataParser::AAX_CChunkDataParser() = default;
AAX_CChunkDataParser::~AAX_CChunkDataParser() = default;
