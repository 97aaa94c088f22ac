#ifndef VLM_EXPORT_H
#define VLM_EXPORT_H

// The host libraries are built with hidden visibility; only what a plug-in or
// a program resolves carries one of these marks.
#define VLM_CORE_API __attribute__((visibility("default")))
#define VLM_OGL_API __attribute__((visibility("default")))

#endif
