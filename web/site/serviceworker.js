// Keeps the site's own files in the browser, so that after one visit the
// page and every program work with the site out of reach, and the compiler
// too once it has been fetched (compilerworker.js keeps it, one cache for
// each of its versions, and this worker leaves compiler/ to it). Each file
// comes from the site while the site can be reached, so that a new version
// shows at once, and else from the cache.
const cacheName = 'site';
const scope = new URL('./', self.location.href);
const compilerFolder = new URL('compiler/', scope).href;

// The files that the page needs: the page at the address it is opened at,
// and every file of the site that the build lists in files.json.
async function siteFiles() {
    const files = await (await fetch(new URL('files.json', scope), { cache: 'no-cache' })).json();
    return [scope, ...files.map((file) => new URL(file, scope))];
}

self.addEventListener('install', (event) => {
    event.waitUntil((async () => {
        const cache = await caches.open(cacheName);
        await cache.addAll(await siteFiles());
        await self.skipWaiting();
    })());
});

self.addEventListener('activate', (event) => event.waitUntil(self.clients.claim()));

self.addEventListener('fetch', (event) => {
    const { request } = event;
    if (request.method !== 'GET' || !request.url.startsWith(scope.href) || request.url.startsWith(compilerFolder)) {
        return;
    }
    event.respondWith((async () => {
        const cache = await caches.open(cacheName);
        try {
            const response = await fetch(request);
            if (response.ok) {
                await cache.put(request, response.clone());
            }
            return response;
        } catch {
            const kept = await cache.match(request, { ignoreSearch: true });
            return kept ?? new Response(`${new URL(request.url).pathname} cannot be had: the site cannot be reached`,
                { status: 503, statusText: 'the site cannot be reached' });
        }
    })());
});
