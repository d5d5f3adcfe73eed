/* Preloaded into the sanitized test run (scripts/sanitize.sh): the Mesa
 * driver that draws the 3D model (.../dri/<name>_dri.so) stays mapped until
 * the process ends. Its memory is then still referenced by the driver's own
 * data when LeakSanitizer looks at exit, as any loaded library's is; once
 * unmapped, that memory would be reported as leaked by an unknown module.
 * Every other library is closed as usual. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <link.h>
#include <stddef.h>
#include <string.h>

int dlclose(void *handle)
{
    static int (*next)(void *) = NULL;
    struct link_map *map = NULL;
    if (handle && dlinfo(handle, RTLD_DI_LINKMAP, &map) == 0 && map && map->l_name && strstr(map->l_name, "/dri/"))
        return 0;
    if (!next)
        next = (int (*)(void *))dlsym(RTLD_NEXT, "dlclose");
    return next(handle);
}
