ï» Notes
 0 
