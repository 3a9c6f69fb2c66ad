/* The public header's records and the plug-in's own have the same members,
 * sizes and offsets on this target: a host that compiles against the header
 * hands the plug-in what it reads. Returns nonzero on the first difference. */
#include <stdio.h>
#include <string.h>

#include "layout_fields.h"

int main(void) {
  int failures = 0;
  size_t i;
  for (i = 0; i < LAYOUT_COUNT; ++i) {
    const LayoutEntry *pub = &kPublicLayout[i];
    const LayoutEntry *own = &kPluginLayout[i];
    if (strcmp(pub->name, own->name) != 0 || pub->recordSize != own->recordSize ||
        pub->offset != own->offset || pub->size != own->size) {
      fprintf(stderr, "%s: header %u/%u/%u, plug-in %u/%u/%u (record size/offset/size)\n",
              pub->name, (unsigned)pub->recordSize, (unsigned)pub->offset, (unsigned)pub->size,
              (unsigned)own->recordSize, (unsigned)own->offset, (unsigned)own->size);
      ++failures;
    }
  }
  return failures != 0;
}
